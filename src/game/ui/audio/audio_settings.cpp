/*
 * Builds two volume sliders and connects each to its mixer group when the component wakes.
 */
#include "game/ui/audio/audio_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kQuietestLevel = 1e-4f;  // -80 dB. Zero has no logarithm.

void Drive(AudioGroup group, ui::Slider& slider) {
    // Set before connecting, so this first value does not reach the mixer. Later moves do: 0.5
    // gives about -6 dB.
    slider.SetValue(1);
    slider.onValueChanged.Connect(
        [group](float level) { Mixer::SetDecibels(group, 20 * std::log10(std::max(level, kQuietestLevel))); });
}

}  // namespace

Widget AudioSettings::Layout() {
    return Panel(Label("Music"), Slider().Name("Music").Into(musicSlider), Label("Sound"),
                 Slider().Name("Sound").Into(sfxSlider))
        .Width(theme::kPopupWidth);
}

void AudioSettings::Awake() {
    Drive(AudioGroup::Music, *musicSlider);
    Drive(AudioGroup::Effects, *sfxSlider);
}

}  // namespace wt

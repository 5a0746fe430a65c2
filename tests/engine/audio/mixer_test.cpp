/*
 * Plays compiled clips through the mixer with and without an output device, and checks which
 * drivers are chosen. Playback time passes with the runtime in both cases, so sources end even
 * when nothing can be heard.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/io/storage/content.h"

namespace wt {
namespace {

TEST(Mixer, KeepsTimeWithoutASoundCard) {
    Runtime runtime;
    Log::Capture log;
    // A driver name that SDL doesn't have makes opening fail. The dummy driver is set again
    // straight afterwards, because the environment is shared by the whole process.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Mixer::OpenDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(Mixer::HasDevice());
    EXPECT_EQ(log.TakeWarnings().size(), 1u);

    AudioSource effect, music(AudioGroup::Music), otherMusic(AudioGroup::Music);
    effect.Play("click");
    music.Play("meadow");
    EXPECT_TRUE(effect.IsPlaying());
    runtime.Run(1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());

    // The music group plays one piece at a time, so the new one displaces the old. Stopping the
    // displaced source must leave its successor alone.
    otherMusic.Play("snow");
    EXPECT_FALSE(music.IsPlaying());
    music.Stop();
    EXPECT_TRUE(otherMusic.IsPlaying());

    // An empty name is silently skipped, while an unknown one logs an error.
    effect.PlayOneShot({});
    effect.PlayOneShot("no_such_sound");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no_such_sound")));
}

TEST(Mixer, DecodesEveryCompiledClipEvenWithAllChannelsBusy) {
    Runtime runtime;
    Mixer::OpenDevice();
    ASSERT_TRUE(Mixer::HasDevice());
    AudioSource source;
    for (const char* folder : {"sounds", "music"}) {
        ASSERT_FALSE(Content::List(folder).empty());
        // No step separates the calls, so the clips pile up on the channels.
        for (const std::string& name : Content::List(folder)) source.PlayOneShot(name);
    }
    runtime.Step();
}

TEST(AudioDrivers, WithoutASoundCardOnlySoundServersAreTried) {
    const std::vector<std::string> compiled = {"pulseaudio", "alsa", "sndio", "pipewire", "dsp", "disk", "dummy"};
    EXPECT_EQ(DefaultAudioDrivers(compiled, true), "pulseaudio,alsa,sndio,pipewire,dsp");
    EXPECT_EQ(DefaultAudioDrivers(compiled, false), "pulseaudio,pipewire");
    EXPECT_EQ(DefaultAudioDrivers({"alsa", "dummy"}, false), "");
}

}  // namespace
}  // namespace wt

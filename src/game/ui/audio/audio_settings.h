#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Two sliders wired straight to the mixer, on a logarithmic scale. Unlike the settings popup it stores nothing.
class AudioSettings : public Component {
public:
    Ref<ui::Slider> musicSlider;
    Ref<ui::Slider> sfxSlider;

    kit::Widget Layout();

private:
    void Awake() override;
};

}  // namespace wt

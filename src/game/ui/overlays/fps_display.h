#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// A frame-rate readout in the top left corner, for debugging.
class FPSDisplay : public Component {
public:
    kit::Widget Layout();

    void ChangeDisplaySetting(int level);

private:
    void Update() override;

    float deltaTime = 0;  ///< Smoothed real seconds a frame.
    Ref<ui::Text> label_;
};

}  // namespace wt

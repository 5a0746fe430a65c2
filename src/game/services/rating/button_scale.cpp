/*
 * Polls the button each frame and starts a scale tween only when its pressed state changes.
 */
#include "game/services/rating/button_scale.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace wt {

void ButtonScale::Awake() {
    if (!target) target = Owner();
    target->SetLocalScale(normalScale);
    button_ = Owner().Get<ui::Button>();
    // Turns off the button's own squash, which would add to this effect.
    button_->pressedScale = 1;
}

void ButtonScale::Update() {
    const auto isUnderFinger = [this] {
        const auto area = button_->TapArea();
        return glm::clamp(Input::PointerPosition(), area.min, area.max) == Input::PointerPosition();
    };
    const bool down = button_->IsHeld() && isUnderFinger();
    if (down == isDown_) return;
    isDown_ = down;
    const float scale = down ? pressedScale : normalScale;
    scaling_.Kill();
    // The time follows the distance left: from 1 to 0.85 at speed 2 takes 0.075 seconds, and a
    // press let go halfway returns sooner.
    scaling_ = Tweens::Scale(target, scale, std::abs(scale - target->LocalScale().x) / scaleSpeed).Unscaled();
}

}  // namespace wt

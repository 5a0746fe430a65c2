#include "engine/ui/controls/button.h"

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"

namespace wt::ui {

Area Button::TapArea() const {
    Area area = Owner().Get<Rect>().WorldArea();
    if (area.IsEmpty()) return area;
    const Vec2 unit = Vec2(Screen::Size()) / Vec2(1080, 1920);
    const Vec2 padding = glm::max(kLeastTapSide * std::min(unit.x, unit.y) - (area.max - area.min), 0.0f) / 2.0f;
    return {area.min - padding, area.max + padding};
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    held_ = true;
    SquashTo(pressedScale, 0.06f, Ease::OutQuad);
    onPress.Emit();
}

void Button::OnPointerUp(const PointerEvent&) {
    if (!std::exchange(held_, false)) return;
    SquashTo(1, 0.18f, Ease::OutBack);
    onRelease.Emit();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) return Click();
    onRefused.Emit();
}

void Button::OnDisable() {
    OnPointerUp({});
    squashing_.Kill(true);
}

void Button::SquashTo(float factor, float seconds, Ease ease) {
    squashing_.Kill();
    if (factor == squash_) return;
    squashing_ =
        Tweens::Value(this, squash_, factor, seconds, [this](float now) { Squash(now); }).Ease(ease).Unscaled();
}

void Button::Squash(float factor) {
    // Something else may have scaled the object meanwhile: that is then its size at rest.
    if (Owner().LocalScale() != restScale_ * squash_) restScale_ = Owner().LocalScale();
    squash_ = factor;
    Owner().SetLocalScale(restScale_ * squash_);
}

}  // namespace wt::ui

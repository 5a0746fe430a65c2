#include "engine/ui/controls/button.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/system/pointer_router.h"

namespace wt::ui {

Area Button::TapArea() const {
    Area area = Owner().Get<Rect>().WorldArea();
    if (area.IsEmpty()) return area;
    const Vec2 unit = Vec2(Screen::Size()) / Vec2(1080, 1920);
    const Vec2 padding = glm::max(kLeastTapSide * std::min(unit.x, unit.y) - (area.max - area.min), 0.0f) / 2.0f;
    return {area.min - padding, area.max + padding};
}

void Button::Click() {
    // A click that code passes on from a tap, as a lesson's hole does to the button under it, is what the finger meant.
    Runtime::Get<PointerRouter>().PassOn(*this);
    onClick.Emit();
}

bool Button::IsSettling() const {
    if (!WaitsUnderTaps()) return false;
    const PointerRouter::Touch& last = Runtime::Get<PointerRouter>().LastPress();
    // Only a button that came up after the finger last meant something else.
    const bool meantThis = last.meant.Get() == this && last.meantSince >= renewedAt_;
    if (meantThis || shownAt_ <= last.meantSince) return false;
    const double now = Time::RealNow();
    if (now - shownAt_ >= kReflexSeconds && now - last.at >= PointerRouter::kRestSeconds) return false;
    return TapArea().Overlaps(Area{last.position, last.position + 1e-3f});
}

void Button::ComeUpAnew() {
    shownAt_ = renewedAt_ = Time::RealNow();
}

void Button::OnPointerDown(const PointerEvent&) {
    pressRefused_ = IsSettling();
    if (!interactable || pressRefused_) return;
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
    if (std::exchange(pressRefused_, false)) return;
    if (interactable) return Click();
    onRefused.Emit();
}

void Button::OnEnable() {
    shownAt_ = Time::RealNow();
    guarded_ = Owner().FindInParents<TapGuard>() != nullptr;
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

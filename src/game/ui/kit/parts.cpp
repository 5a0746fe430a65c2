#include "game/ui/kit/parts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/ui/theme.h"

namespace wt::kit {

namespace {

/// -1..1, on real time.
float Wave(float periodSeconds, float phase = 0) {
    return static_cast<float>(std::sin((Time::RealNow() / periodSeconds + phase) * 2 * kPi));
}

}  // namespace

Widget WithBody(const Widget& widget, const char* part) {
    return widget.Do([part](Object& object) { object.GetOrAdd<Scaffold>().body = object.FindDeep(part); });
}

void DesignFrame::Awake() {
    Screen::Resized().Connect(this, &DesignFrame::Fit);
}

void DesignFrame::Fit() {
    const Vec2 canvas = Owner().Parent()->Get<ui::Canvas>().Size();
    const float scale = std::min(canvas.x / theme::kWidth, canvas.y / theme::kHeight);
    Owner().SetLocalScale(scale);
    Owner().Get<ui::Rect>().SetSize(canvas / scale);
}

void EndsUnderItsList::LateUpdate() {
    auto* view = Owner().FindInChildren<ui::ScrollView>();
    if (!view || !view->content || !Owner().Parent()) return;
    ui::Rect& panel = Owner().Get<ui::Rect>();
    ui::Rect& content = *view->content;
    // What the panel holds besides the list: its padding and the rest of its column.
    const float rest = panel.Size().y - view->Owner().Get<ui::Rect>().Size().y;
    const float rows = content.Owner().Get<ui::Layout>().PreferredHeight(content.Size().x);
    const float foot = std::max(Owner().Parent()->Get<ui::Rect>().Size().y - rows - rest, 0.0f);
    if (std::abs(foot - foot_) < 0.5f) return;
    foot_ = foot;
    panel.Stretch({0, 0, 0, foot});
}

void Pulsing::Update() {
    // Whatever else moves the scale has its way; the pulse goes on around the size that it had when it began.
    if (Tweens::IsTweening(Owner())) return;
    if (!rest_) rest_ = Owner().LocalScale();
    Owner().SetLocalScale(*rest_ * (1 + amount_ * (Wave(1.1f) + 1) / 2));
}

void Bobbing::Update() {
    Vec3 position = Owner().LocalPosition();
    if (position.y == lastY_) position.y -= lift_;  // Otherwise a layout has put it back at rest.
    lift_ = height_ * Wave(2);
    lastY_ = position.y += lift_;
    Owner().SetLocalPosition(position);
}

void Spinning::Update() {
    Owner().Rotate({0, 0, -degreesPerSecond_ * Time::RealDelta()});
}

void Twinkling::Update() {
    Owner().SetLocalScale(std::max(Wave(1.8f, phase_), 0.0f));
}

void PoppingIn::OnEnable() {
    constexpr float kSeconds = 0.3f;
    const Vec3 rest = Owner().LocalScale();
    Owner().SetLocalScale(delaySeconds_ > 0 ? kZero : rest * 0.6f);
    popping_ = Tweens::Scale(Owner(), rest, kSeconds).Ease(Ease::OutBack).Delay(delaySeconds_).Unscaled();
}

}  // namespace wt::kit

#include "game/ui/kit/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui.h"
#include "game/ui/theme.h"

namespace wt::kit {

namespace {

/// Those switched on, of which any but a fade that is clear dims the screen.
const PerRun<std::vector<ScreenDim*>> kDims;

}  // namespace

bool ScreenDim::AnyShown() {
    constexpr float kFaintest = 0.1f;
    return std::ranges::any_of(*kDims, [](const ScreenDim* dim) {
        const auto* plate = dim->Owner().TryGet<ui::Box>();
        return plate && plate->color.a >= kFaintest;
    });
}

void ScreenDim::OnEnable() {
    kDims->push_back(this);
}

void ScreenDim::OnDisable() {
    std::erase(*kDims, this);
}

void GivesWayToPopups::LateUpdate() {
    FadeAside(Owner().GetOrAdd<ui::Group>(), !ScreenDim::AnyShown());
}

void FadeAside(ui::Group& group, bool shown, float least) {
    constexpr float kFadesPerSecond = 6;
    const float step = kFadesPerSecond * Time::RealDelta();
    group.alpha = std::clamp(group.alpha + (shown ? step : -step), least, 1.0f);
}

void Skin::SetColor(Color color) {
    color_ = color;
    const bool light = std::min({color.r, color.g, color.b}) > 0.7f;
    lip->color = light ? color * Color{0.89f, 0.82f, 0.74f} : theme::Shade(color);
    face->color = theme::Pale(color, 0.24f);
    face->bottomColor = color;
}

void Meter::SetValue(float value) {
    Tweens::Kill(this);
    Show(value);
}

void Meter::Show(float value) {
    fill->fillAmount = value_ = Clamp01(value);
}

Tween Meter::GlideTo(float value, float seconds) {
    Tweens::Kill(this);
    return Tweens::Value(this, value_, value, seconds, [this](float now) { Show(now); });
}

void Meter::SetCount(int have, int need) {
    SetValue(need > 0 ? static_cast<float>(have) / need : 1);
    label->SetText(fmt::format("{}/{}", have, need));
}

void Meter::SetColor(Color color) {
    fill->color = theme::Pale(color);
    fill->bottomColor = color;
}

void TabBar::Select(int index) {
    selected_ = index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i]->Owner().Get<Skin>().SetColor(i == index ? theme::kGold : theme::Pale(theme::kNight, 0.18f));
    }
}

void ItemSlot::Show(const Sprite& sprite, std::string amountText) {
    icon->sprite = sprite;
    badge->SetActive(!amountText.empty());
    amount->SetText(std::move(amountText));
}

void SpareRoom::LateUpdate() {
    const ui::ScrollView* view = Owner().FindInParents<ui::ScrollView>();
    if (!view || !view->content) return;
    ui::Rect& rect = Owner().Get<ui::Rect>();
    const float spare = view->Owner().Get<ui::Rect>().Size().y - view->content->Size().y;
    const float height = std::max(leastHeight, rect.Size().y + spare);
    if (std::abs(height - rect.Size().y) > 0.5f) rect.SetHeight(height);
}

}  // namespace wt::kit

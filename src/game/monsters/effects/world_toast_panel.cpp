#include "game/monsters/effects/world_toast_panel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

namespace {

constexpr float kCanvasUnit = 0.0032f;  // World units.
constexpr float kSeconds = 1;
constexpr float kRise = 190;
constexpr float kLine = 86;       // Canvas units; the text is 74 high.
constexpr float kMostWide = 360;  // Canvas units; the widest text, "Crit -9999".
constexpr int kLanes = 6;

/// The toasts still on show. All rise at one steady pace, so two that clear each other when the
/// second appears keep clear until both are gone.
std::vector<Ref<WorldToastPanel>>& Showing() {
    static const PerRun<std::vector<Ref<WorldToastPanel>>> showing;
    return *showing;
}

/// The screen pixels that a text of that width covers from `start` to the top of its hop.
Area Path(const Camera& camera, Vec3 root, Vec2 start, float width) {
    const Vec3 right = camera.Owner().Right() * kCanvasUnit;
    const Vec3 up = camera.Owner().Up() * kCanvasUnit;
    const Vec2 low(camera.WorldToScreen(root + right * (start.x - width / 2) + up * (start.y - kLine / 2)));
    const Vec2 high(camera.WorldToScreen(root + right * (start.x + width / 2) + up * (start.y + kRise + kLine / 2)));
    return {glm::min(low, high), glm::max(low, high)};
}

void BuildToast(Object& root) {
    auto& self = root.Add<WorldToastPanel>();
    kit::Stack(kit::Caption("", 74).At(kit::Anchor::Center).Into(self.toastTxt))
        .Size(0)
        .Scale(kCanvasUnit)
        .Add<ui::WorldCanvas>()
        .BuildIn(root);
}

}  // namespace

const Template<WorldToastPanel>& WorldToastPanel::Prefab() {
    static const Template<WorldToastPanel> prefab("WorldToast", BuildToast);
    return prefab;
}

/// Over the monster, or as many lines higher, or a little to a side, as it takes to clear every toast on show as the
/// camera sees them, and the areas to keep clear of.
Vec2 WorldToastPanel::FreeStart() const {
    constexpr float kSideStep = 200;  // Canvas units.
    auto& showing = Showing();
    std::erase_if(showing,
                  [](const Ref<WorldToastPanel>& toast) { return !toast || !toast->Owner().IsActiveInHierarchy(); });
    const Vec3 root = Owner().Position();
    const Camera* camera = Camera::Main();
    const Vec3 right = camera ? camera->Owner().Right() : kRight;
    const Vec3 up = camera ? camera->Owner().Up() : kUp;
    const float width = std::min(toastTxt->PreferredWidth(), kMostWide);
    const auto clear = [&](Vec2 start) {
        const bool apart = std::ranges::none_of(showing, [&](const Ref<WorldToastPanel>& toast) {
            const Vec3 apart = root - toast->Owner().Position();
            const Vec2 label = toast->toastTxt->Owner().Get<ui::Rect>().AnchoredPosition();
            const Vec2 gap = Vec2(glm::dot(apart, right), glm::dot(apart, up)) / kCanvasUnit + start - label;
            return std::abs(gap.x) < kMostWide && std::abs(gap.y) < kLine;
        });
        if (!apart || !camera) return apart;
        const Area path = Path(*camera, root, start, width);
        return std::ranges::none_of(*keepClearOf, [&](const Area& area) { return area.Overlaps(path); });
    };
    for (int lane = 0; lane < kLanes; ++lane) {
        for (const float side : {0.0f, -kSideStep, kSideStep}) {
            const Vec2 start{side, 10 + static_cast<float>(lane) * kLine};
            if (clear(start)) return start;
        }
    }
    return {0, 10};
}

void WorldToastPanel::Show(std::string text) {
    toastTxt->color = text.starts_with('+') ? theme::Pale(theme::kGo) : text == "Miss" ? kWhite : theme::kGold;
    toastTxt->SetText(std::move(text));
    start_ = FreeStart();
    Showing().emplace_back(*this);
    StartRoutine(IEHop());
}

Routine WorldToastPanel::IEHop() {
    Object& label = toastTxt->Owner();
    label.Get<ui::Rect>().SetAnchoredPosition(start_);
    label.SetLocalScale(0.3f);
    Tweens::Scale(label, 1, 0.22f).Ease(Ease::OutBack);
    Tweens::MoveAnchored(label, start_ + Vec2(0, kRise), kSeconds).Ease(Ease::Linear);
    Tweens::Scale(label, 0, 0.2f).Ease(Ease::InQuad).Delay(kSeconds - 0.2f);
    co_await Seconds(kSeconds);
    Tweens::Kill(label);
    Pool::Despawn(this);
}

}  // namespace wt

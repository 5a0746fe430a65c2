#include "game/monsters/effects/world_toast_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

namespace {

constexpr float kCanvasUnit = 0.0032f;  // World units.
constexpr float kSeconds = 1;
constexpr float kRise = 190;
constexpr float kLine = 86;         // Canvas units; the text is 74 high.
constexpr float kMostWide = 360;    // Canvas units; the widest text, "Crit -9999".
constexpr float kOutlineRoom = 16;  // Canvas units each side of a text for its outline and a gap.
constexpr int kLanes = 6;

/// The toasts still on show. All rise at one steady pace, so two that clear each other on the screen when the
/// second appears keep clear until both are gone.
std::vector<Ref<WorldToastPanel>>& Showing() {
    static const PerRun<std::vector<Ref<WorldToastPanel>>> showing;
    return *showing;
}

/// The screen pixels that a text of that width covers from `start` to `rise` above it, with room for its outline.
Area Path(const Camera& camera, Vec3 root, Vec2 start, float width, float rise) {
    const Vec3 right = camera.Owner().Right() * kCanvasUnit;
    const Vec3 up = camera.Owner().Up() * kCanvasUnit;
    const float half = width / 2 + kOutlineRoom;
    const Vec2 low(camera.WorldToScreen(root + right * (start.x - half) + up * (start.y - kLine / 2)));
    const Vec2 high(camera.WorldToScreen(root + right * (start.x + half) + up * (start.y + rise + kLine / 2)));
    return {glm::min(low, high), glm::max(low, high)};
}

void BuildToast(Object& root) {
    auto& self = root.Add<WorldToastPanel>();
    kit::Stack(kit::Caption("", 74).At(kit::Anchor::Center).Into(self.toastTxt))
        .Size(0)
        .Scale(kCanvasUnit)
        .Add<ui::WorldCanvas>()
        .Do([](Object& canvas) {
            auto& world = canvas.Get<ui::WorldCanvas>();
            world.sortingOrder = theme::kWorldLabelOrder;
            world.passes = true;
        })
        .BuildIn(root);
}

}  // namespace

const Template<WorldToastPanel>& WorldToastPanel::Prefab() {
    static const Template<WorldToastPanel> prefab("WorldToast", BuildToast);
    return prefab;
}

Area WorldToastPanel::ScreenArea(const Camera& camera) const {
    const Vec2 at = toastTxt->Owner().Get<ui::Rect>().AnchoredPosition();
    return Path(camera, Owner().Position(), at, width_, 0);
}

/// Over the monster, or as many lines higher, or a little to a side, as it takes to clear every toast on show and the
/// areas to keep clear of, as the camera sees them. Toasts over monsters at other depths are compared on the screen.
Vec2 WorldToastPanel::FreeStart() const {
    constexpr float kSideStep = 200;  // Canvas units.
    auto& showing = Showing();
    std::erase_if(showing,
                  [](const Ref<WorldToastPanel>& toast) { return !toast || !toast->Owner().IsActiveInHierarchy(); });
    const Camera* camera = Camera::Main();
    if (!camera) return {0, 10};
    const Vec3 root = Owner().Position();
    // Over a monster at the screen's side, it starts as far inward as keeps its words on the screen.
    const float screenWidth = static_cast<float>(camera->PixelSize().x);
    const auto inward = [&](Vec2 start) {
        const Area at = Path(*camera, root, start, width_, 0);
        const float pixelsPerUnit = (at.max.x - at.min.x) / (width_ + 2 * kOutlineRoom);
        const float pixels = std::max(-at.min.x, 0.0f) - std::max(at.max.x - screenWidth, 0.0f);
        return start + Vec2(pixelsPerUnit > 0 ? pixels / pixelsPerUnit : 0, 0);
    };
    // Its whole hop clear where there is room; in the thick of a fight, where labels stand all round, only where it
    // starts, and it is lifted out of a label's way as it rises.
    const auto clear = [&](Vec2 start, float rise) {
        const Area at = Path(*camera, root, start, width_, 0);
        const auto meets = [&](const Ref<WorldToastPanel>& toast) { return toast->ScreenArea(*camera).Overlaps(at); };
        if (std::ranges::any_of(showing, meets)) return false;
        const Area path = Path(*camera, root, start, width_, rise);
        return std::ranges::none_of(*keepClearOf, [&](const Area& area) { return area.Overlaps(path); });
    };
    for (const float rise : {kRise, 0.0f}) {
        for (int lane = 0; lane < kLanes; ++lane) {
            for (const float side : {0.0f, -kSideStep, kSideStep}) {
                const Vec2 start = inward({side, 10 + static_cast<float>(lane) * kLine});
                if (clear(start, rise)) return start;
            }
        }
    }
    return inward({0, 10});
}

void WorldToastPanel::Show(std::string text) {
    toastTxt->color = text.starts_with('+') ? theme::Pale(theme::kGo) : text == "Miss" ? kWhite : theme::kGold;
    toastTxt->SetText(std::move(text));
    width_ = std::min(toastTxt->PreferredWidth(), kMostWide);
    start_ = FreeStart();
    Showing().emplace_back(*this);
    StartRoutine(IEHop());
}

void WorldToastPanel::MakeWay(const Camera& camera, std::span<const Area> labels) {
    const auto& showing = Showing();
    const auto live = [](const Ref<WorldToastPanel>& toast) { return toast && toast->Owner().IsActiveInHierarchy(); };
    const auto onALabel = [&](const Area& at) {
        return std::ranges::any_of(labels, [&](const Area& label) { return label.Overlaps(at); });
    };
    for (const Ref<WorldToastPanel>& toast : showing) {
        if (!live(toast) || !onALabel(toast->ScreenArea(camera))) continue;
        // Only a label moving in sets it off; on its way up it also clears the other toasts.
        const auto onAToast = [&] {
            const Area at = toast->ScreenArea(camera);
            return std::ranges::any_of(showing, [&](const Ref<WorldToastPanel>& other) {
                return other != toast && live(other) && other->ScreenArea(camera).Overlaps(at);
            });
        };
        // A lift under a bar would only cut it.
        const auto onABar = [&] {
            const Area at = toast->ScreenArea(camera);
            return std::ranges::any_of(*bars, [&](const Area& bar) { return bar.Overlaps(at); });
        };
        const auto inTheWay = [&] { return onALabel(toast->ScreenArea(camera)) || onAToast() || onABar(); };
        const float from = toast->lift_;
        std::optional<float> offToasts;
        for (int lane = 0; lane < 2 * kLanes && inTheWay(); ++lane) {
            toast->lift_ += kLine;
            toast->Place();
            if (!offToasts && !onAToast() && !onABar()) offToasts = toast->lift_;
        }
        if (!inTheWay()) continue;
        // With no room clear of both, it keeps off the other numbers at least, which it would hide.
        toast->lift_ = offToasts.value_or(from);
        toast->Place();
        // Under a bar or a mark it would only be cut, or hide it: it goes at once, as it does when it rises into one.
        if (onABar()) toast->Go();
    }
}

void WorldToastPanel::Place() {
    const float rise = kRise * std::min(age_ / kSeconds, 1.0f);
    toastTxt->Owner().Get<ui::Rect>().SetAnchoredPosition(start_ + Vec2(0, lift_ + rise));
}

Routine WorldToastPanel::IEHop() {
    // It pops up from a size that still reads, and fades at the top of its hop rather than shrinking to a speck.
    constexpr float kPopFrom = 0.75f;
    constexpr float kFadeSeconds = 0.2f;
    Object& label = toastTxt->Owner();
    age_ = 0;
    lift_ = 0;
    Place();
    label.SetLocalScale(kPopFrom);
    Tweens::Scale(label, 1, 0.22f).Ease(Ease::OutBack);
    Tweens::Fade(toastTxt, 0, kFadeSeconds).Ease(Ease::InQuad).Delay(kSeconds - kFadeSeconds);
    // It rises at a steady pace, and higher at once when a fighter's label comes into its way.
    for (; age_ < kSeconds; age_ += Time::Delta()) {
        Place();
        // With no room left under the bars or the screen's top, it goes at once rather than slide under them.
        const Camera* camera = Camera::Main();
        const Area at = camera ? ScreenArea(*camera) : Area{};
        if (camera && at.max.y > static_cast<float>(camera->PixelSize().y)) break;
        if (std::ranges::any_of(*bars, [&](const Area& bar) { return bar.Overlaps(at); })) break;
        co_await NextFrame();
    }
    Go();
}

void WorldToastPanel::Go() {
    Tweens::Kill(toastTxt->Owner());
    Tweens::Kill(toastTxt);
    Pool::Despawn(this);
}

}  // namespace wt

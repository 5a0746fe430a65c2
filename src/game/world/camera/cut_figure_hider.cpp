#include "game/world/camera/cut_figure_hider.h"

#include <algorithm>

#include "engine/render/drawables/drawable.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/system/shown.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt {
namespace {

/// Pixels by which one left out must clear the edge and the interface before it shows again, so that one who stands
/// at the edge of a button does not flicker.
constexpr float kShowMarginPixels = 6;
/// Points across a box, each way, that are tried for whether the interface covers it.
constexpr int kSamples = 5;
/// Frames between two looks for someone newly cut, and between two readings of where the buttons are: the buttons
/// stay put while the player walks, and someone who walks into a cut is left out within a tenth of a second.
constexpr std::int64_t kScanFrames = 6;
constexpr std::int64_t kCoverFrames = 30;

/// Units over the feet that no person, pet or pick-up reaches, and as far to either side.
constexpr float kRoughReach = 3;

/// A box round the thing on the screen that is sure to hold all it draws, from two points alone: most things in a
/// city are far off the screen or well clear of its edges and buttons, and are passed over at once.
Area RoughBoxOf(const Camera& camera, const Object& thing) {
    const Vec3 feet = camera.WorldToScreen(thing.Position());
    const Vec3 head = camera.WorldToScreen(thing.Position() + kUp * kRoughReach);
    if (feet.z <= 0 || head.z <= 0) return {};
    const float reach = glm::distance(Vec2(feet), Vec2(head));
    return {Vec2(feet) - reach, Vec2(feet) + reach};
}

/// Whether the thing shows whole, clear of the edge and the interface, or not at all, by its rough box alone.
bool IsSurelyUncut(const Area& rough, Vec2 screen, const std::vector<Area>& covering) {
    const Area whole{Vec2(0), screen};
    if (rough.IsEmpty() || !ui::Meets(whole, rough, 0)) return true;
    return ui::Holds(whole, rough) &&
           std::ranges::none_of(covering, [&](const Area& area) { return ui::Meets(area, rough, 0); });
}

/// What the thing draws, whether switched on or not, about its feet, and wide enough to hold it as it turns.
Bounds DrawnAbout(const Object& thing) {
    Bounds bounds;
    for (Drawable* drawable : thing.FindAllInChildren<Drawable>()) bounds.Add(drawable->WorldBounds());
    if (bounds.IsEmpty()) return bounds;
    const Vec3 feet = thing.Position();
    const float across = std::max({std::abs(bounds.min.x - feet.x), std::abs(bounds.max.x - feet.x),
                                   std::abs(bounds.min.z - feet.z), std::abs(bounds.max.z - feet.z)});
    return {{-across, bounds.min.y - feet.y, -across}, {across, bounds.max.y - feet.y, across}};
}

Area ScreenBoxAt(const Camera& camera, const Bounds& about, Vec3 feet) {
    if (about.IsEmpty()) return {};
    return camera.WorldToScreen(Bounds{about.min + feet, about.max + feet});
}

/// Whom the player talks to or hears, whom the camera frames: they always show.
bool IsHeard(const Object& thing) {
    const BarkUI& bark = *GuiManager::Instance()->homeScreen->barkUI;
    const NpcController* partner = bark.TalkPartner();
    if (partner && partner->character && &partner->character->Owner() == &thing) return true;
    const Object* speaker = bark.dialogPanel ? bark.dialogPanel->Follows() : nullptr;
    return speaker && speaker->IsInside(thing);
}

}  // namespace

// Points across the box are tried, as the eye sees a sliver of a corner under a button's round edge as nothing.
bool IsCutOnScreen(const Area& box, Vec2 screen, const std::vector<Area>& covering, float margin) {
    if (box.IsEmpty()) return false;
    const Area wide{box.min - margin, box.max + margin};
    const Area whole{Vec2(0), screen};
    if (!ui::Meets(whole, wide, 0)) return false;
    if (!ui::Holds(whole, wide)) return true;
    for (int x = 0; x < kSamples; ++x) {
        for (int y = 0; y < kSamples; ++y) {
            const Vec2 point = glm::mix(wide.min, wide.max, (Vec2(x, y) + 0.5f) / float(kSamples));
            const auto holds = [&](const Area& area) { return ui::Holds(area, {point, point}); };
            if (std::ranges::any_of(covering, holds)) return true;
        }
    }
    return false;
}

void CutFigureHider::OnEnable() {
    Runtime::On(Phase::Layout).Connect(this, &CutFigureHider::Pass);
}

void CutFigureHider::OnDisable() {
    Runtime::On(Phase::Layout).Disconnect(this, &CutFigureHider::Pass);
    ShowAll();
}

void CutFigureHider::Pass() {
    const Camera* camera = Camera::Main();
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!camera || !gui || !gui->homeScreen) return ShowAll();
    const std::int64_t frame = Time::Frame();
    if (frame >= coveringUntil_) {
        covering_ = gui->homeScreen->CoveringAreas();
        coveringUntil_ = frame + kCoverFrames;
    }
    const Vec2 screen(Screen::Size());
    std::erase_if(leftOut_, [&](LeftOut& left) {
        const bool cut = left.thing && !IsHeard(*left.thing) && left.thing->IsActiveInHierarchy() &&
                         IsCutOnScreen(ScreenBoxAt(*camera, left.about, left.thing->Position()), screen, covering_,
                                       kShowMarginPixels);
        if (!cut) Show(left);
        return !cut;
    });
    if (frame % kScanFrames != 0) return;
    for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) {
        Object& thing = mark->Owner();
        const bool left = std::ranges::any_of(leftOut_, [&](const LeftOut& out) { return out.thing.Get() == &thing; });
        if (left || !mark->IsActiveAndEnabled() || IsSurelyUncut(RoughBoxOf(*camera, thing), screen, covering_))
            continue;
        const Bounds about = DrawnAbout(thing);
        if (!IsHeard(thing) && IsCutOnScreen(ScreenBoxAt(*camera, about, thing.Position()), screen, covering_))
            Leave(thing, about);
    }
}

void CutFigureHider::Leave(Object& thing, const Bounds& about) {
    LeftOut& left = leftOut_.emplace_back(LeftOut{thing, about, {}});
    for (Drawable* drawable : thing.FindAllInChildren<Drawable>()) {
        if (!drawable->IsEnabled()) continue;
        drawable->SetEnabled(false);
        left.drawables.emplace_back(drawable);
    }
}

void CutFigureHider::Show(LeftOut& left) {
    for (const Ref<Drawable>& drawable : left.drawables) {
        if (drawable) drawable->SetEnabled(true);
    }
}

void CutFigureHider::ShowAll() {
    for (LeftOut& left : leftOut_) Show(left);
    leftOut_.clear();
}

}  // namespace wt

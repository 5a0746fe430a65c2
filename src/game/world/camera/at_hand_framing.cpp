#include "game/world/camera/at_hand_framing.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/system/shown.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/pickups/food.h"
#include "game/world/player/player_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt {
namespace {

constexpr float kFramedHeight = 1.8f;  // Of a person, a follower or a pick-up, in units above their feet.
constexpr float kFramedHalfWidth = 0.5f;
constexpr float kFramingMargin = 24;       // Screen pixels between the group and a column.
constexpr float kTagHalfHeightUnits = 28;  // Of a name tag, in units of the design, over the point it hangs from.

/// Whom or what the camera takes in first: whoever the player may talk to, then people, then their pets, wild monsters,
/// pick-ups and signs.
int RankAtHand(const Object& thing, const Object* talker) {
    if (&thing == talker) return 0;
    const auto* walker = thing.TryGet<BaseController>();
    return walker && !thing.TryGet<MonsterController>() ? 1 : 2;
}

/// The people and pick-ups within reach, other than the player's own, the first to take in first, and the nearest
/// first among equals.
std::vector<const Object*> AtHand(Vec3 player) {
    const NpcController* partner = GuiManager::Instance()->homeScreen->barkUI->TalkPartner();
    const Object* talker = partner && partner->character ? &partner->character->Owner() : nullptr;
    std::vector<std::tuple<int, float, const Object*>> near;
    for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) {
        const float apart = glm::distance(mark->Owner().Position(), player);
        // Apples lie about in handfuls: the view does not widen for them, and leaves out those it cuts.
        if (mark->within <= 0 || !mark->IsActiveAndEnabled() || apart > mark->within) continue;
        if (mark->Owner().TryGet<Food>()) continue;
        near.emplace_back(RankAtHand(mark->Owner(), talker), apart, &mark->Owner());
    }
    std::ranges::sort(near, [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<const Object*> things;
    for (const auto& [rank, apart, thing] : near) things.push_back(thing);
    return things;
}

/// The screen box, in pixels, round the things, as the camera shows them, up to what hangs over their heads.
Area ScreenSpan(const Camera& camera, const std::vector<const Object*>& things) {
    Area span{Vec2(1e9f), Vec2(-1e9f)};
    const Vec3 side = camera.Owner().Right() * kFramedHalfWidth;
    for (const Object* thing : things) {
        const Vec3 foot = thing->Position();
        for (const Vec3& point :
             {foot - side, foot + side, foot + kUp * kFramedHeight - side, foot + kUp * kFramedHeight + side}) {
            const Vec2 seen(camera.WorldToScreen(point));
            span = {glm::min(span.min, seen), glm::max(span.max, seen)};
        }
        span.max.y = std::max(span.max.y, ShownTop(camera, *thing));
    }
    return span;
}

/// The view of the group, with the player and the follower in it.
AtHandView ViewOf(const Camera& camera, Vec3 player, const std::vector<const Object*>& group) {
    const Area span = ScreenSpan(camera, group);
    const HomeScreen& home = *GuiManager::Instance()->homeScreen;
    const auto [left, right] = home.ClearBetweenColumns(span.min.y, span.max.y);
    const auto [floor, ceiling] = home.ClearBetweenBars();
    const float pixelsPerUnit =
        std::abs(camera.WorldToScreen(player + camera.Owner().Right()).x - camera.WorldToScreen(player).x);
    return AtHandView{span.min.x, span.max.x, left,  right,   std::max(pixelsPerUnit, 1.0f),
                      span.min.y, span.max.y, floor, ceiling, PixelsPerUnitForward(camera, player)};
}

/// The least that a span from `low` to `high` must move for it to lie between `least` and `most`, less `margin` at
/// each end; where it is longer than that, as far as brings its middle to theirs.
float Into(float low, float high, float least, float most, float margin) {
    if (high - low >= most - least - 2 * margin) return ((low + high) - (least + most)) / 2;
    return std::min(low - (least + margin), 0.0f) + std::max(high - (most - margin), 0.0f);
}

}  // namespace

float PixelsPerUnitForward(const Camera& camera, Vec3 point) {
    return std::max(camera.WorldToScreen(point).y - camera.WorldToScreen(point - kForward).y, 1.0f);
}

// A name tag hangs from a point over the head, and its words stand round that point.
float ShownTop(const Camera& camera, const Object& thing) {
    const Vec3 head = thing.Position() + kUp * kFramedHeight;
    float top = camera.WorldToScreen(head).y;
    const auto* tag = thing.FindInChildren<ui::WorldCanvas>(Search::All);
    if (tag && tag->Owner().Position().y > head.y)
        top = camera.WorldToScreen(tag->Owner().Position()).y + kTagHalfHeightUnits * ui::DesignScale();
    const BarkUI& bark = *GuiManager::Instance()->homeScreen->barkUI;
    const NpcController* partner = bark.TalkPartner();
    if (partner && partner->character && &partner->character->Owner() == &thing &&
        bark.talkBtn->Owner().IsActiveInHierarchy())
        top = std::max(top, bark.talkBtn->Owner().Get<ui::Rect>().WorldArea().max.y);
    return top;
}

// Where more stand at hand than the camera can take in, it frames the first of them and as many more as it can.
std::optional<AtHandView> ViewAtHand(const Camera& camera, Vec3 player, float mostFill) {
    const std::vector<const Object*> near = AtHand(player);
    if (near.empty()) return std::nullopt;
    const auto game = GameplayManager::Instance();
    // Up and down the screen, the view takes in the player and the first of them only: the follower, which may be
    // on its way to the player's side, and those beside them come into the gap as they can.
    const AtHandView first = ViewOf(camera, player, {&game->player->Owner(), near.front()});
    std::vector<const Object*> group{&game->player->Owner(), near.front()};
    if (game->monster && game->monster->Owner().IsActiveInHierarchy()) group.push_back(&game->monster->Owner());
    AtHandView view = ViewOf(camera, player, group);
    for (auto next = near.begin() + 1; next != near.end(); ++next) {
        group.push_back(*next);
        const AtHandView wider = ViewOf(camera, player, group);
        if (wider.Fill() > mostFill) break;
        view = wider;
    }
    view.bottom = first.bottom;
    view.top = first.top;
    return view;
}

float AtHandView::Within() const {
    return Into(low, high, left, right, kFramingMargin) / pixelsPerUnit;
}

// Moving the view forward moves what it shows down the screen.
float AtHandView::Forward(float moved) const {
    const float back = moved * pixelsPerUnitForward;
    return Into(bottom + back, top + back, floor, ceiling, kFramingMargin) / pixelsPerUnitForward;
}

float AtHandView::Fill() const {
    return (high - low) / std::max(right - left - 2 * kFramingMargin, 1.0f);
}

}  // namespace wt

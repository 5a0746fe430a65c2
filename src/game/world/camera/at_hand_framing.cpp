#include "game/world/camera/at_hand_framing.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/speech/bark_ui.h"

namespace wt {
namespace {

constexpr float kFramedHeight = 1.8f;  // Of a person, a follower or a pick-up, in units above their feet.
constexpr float kFramedHalfWidth = 0.5f;
constexpr float kFramingMargin = 24;  // Screen pixels between the group and a column.

/// Whom or what the camera takes in first: whoever the player may talk to, then people, then their pets, wild monsters,
/// pick-ups and signs.
int RankAtHand(const Object& thing, const Object* talker) {
    if (&thing == talker) return 0;
    const auto* walker = thing.TryGet<BaseController>();
    return walker && !thing.TryGet<MonsterController>() ? 1 : 2;
}

/// Where the people and pick-ups within reach stand, other than the player's own, the first to take in first, and the
/// nearest first among equals.
std::vector<Vec3> AtHand(Vec3 player) {
    const NpcController* partner = GuiManager::Instance()->homeScreen->barkUI->TalkPartner();
    const Object* talker = partner && partner->character ? &partner->character->Owner() : nullptr;
    std::vector<std::tuple<int, float, Vec3>> near;
    for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) {
        const Vec3 at = mark->Owner().Position();
        const float apart = glm::distance(at, player);
        if (mark->within <= 0 || !mark->IsActiveAndEnabled() || apart > mark->within) continue;
        near.emplace_back(RankAtHand(mark->Owner(), talker), apart, at);
    }
    std::ranges::sort(near, [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    std::vector<Vec3> feet;
    for (const auto& [rank, apart, at] : near) feet.push_back(at);
    return feet;
}

/// The screen box, in pixels, round the things at those feet, as the camera shows them.
Area ScreenSpan(const Camera& camera, const std::vector<Vec3>& feet) {
    Area span{Vec2(1e9f), Vec2(-1e9f)};
    const Vec3 side = camera.Owner().Right() * kFramedHalfWidth;
    for (const Vec3& foot : feet) {
        for (const Vec3& point :
             {foot - side, foot + side, foot + kUp * kFramedHeight - side, foot + kUp * kFramedHeight + side}) {
            const Vec2 seen(camera.WorldToScreen(point));
            span = {glm::min(span.min, seen), glm::max(span.max, seen)};
        }
    }
    return span;
}

/// The view of the group round those feet, and of the player and the follower.
AtHandView ViewOf(const Camera& camera, Vec3 player, const std::vector<Vec3>& group) {
    const Area span = ScreenSpan(camera, group);
    const auto [left, right] = GuiManager::Instance()->homeScreen->ClearBetweenColumns(span.min.y, span.max.y);
    const float pixelsPerUnit =
        std::abs(camera.WorldToScreen(player + camera.Owner().Right()).x - camera.WorldToScreen(player).x);
    return AtHandView{span.min.x, span.max.x, left, right, std::max(pixelsPerUnit, 1.0f)};
}

}  // namespace

// Where more stand at hand than the camera can take in, it frames the first of them and as many more as it can.
std::optional<AtHandView> ViewAtHand(const Camera& camera, Vec3 player, float mostFill) {
    const std::vector<Vec3> near = AtHand(player);
    if (near.empty()) return std::nullopt;
    std::vector<Vec3> group{player};
    const auto game = GameplayManager::Instance();
    if (game->monster && game->monster->Owner().IsActiveInHierarchy())
        group.push_back(game->monster->Owner().Position());
    group.push_back(near.front());
    AtHandView view = ViewOf(camera, player, group);
    for (auto next = near.begin() + 1; next != near.end(); ++next) {
        group.push_back(*next);
        const AtHandView wider = ViewOf(camera, player, group);
        if (wider.Fill() > mostFill) break;
        view = wider;
    }
    return view;
}

float AtHandView::Within() const {
    if (Fill() >= 1) return Aside();
    const float past = std::min(low - (left + kFramingMargin), 0.0f) + std::max(high - (right - kFramingMargin), 0.0f);
    return past / pixelsPerUnit;
}

float AtHandView::Fill() const {
    return (high - low) / std::max(right - left - 2 * kFramingMargin, 1.0f);
}

}  // namespace wt

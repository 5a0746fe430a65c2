#include "game/world/camera/at_hand_framing.h"

#include <algorithm>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"

namespace wt {
namespace {

constexpr float kFramedHeight = 1.8f;  // Of a person, a follower or a pick-up, in units above their feet.
constexpr float kFramedHalfWidth = 0.5f;
constexpr float kFramingMargin = 24;  // Screen pixels between the group and a column.

/// Where the people and pick-ups within reach stand, other than the player's own.
std::vector<Vec3> AtHand(Vec3 player) {
    std::vector<Vec3> near;
    for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) {
        const Vec3 at = mark->Owner().Position();
        if (mark->within > 0 && mark->IsActiveAndEnabled() && glm::distance(at, player) <= GameplayManager::kAtHand)
            near.push_back(at);
    }
    return near;
}

/// From the leftmost to the rightmost screen pixel of the things at those feet, as the camera shows them.
std::pair<float, float> ScreenSpan(const Camera& camera, const std::vector<Vec3>& feet) {
    std::pair<float, float> span(1e9f, -1e9f);
    const Vec3 side = camera.Owner().Right() * kFramedHalfWidth;
    for (const Vec3& foot : feet) {
        for (const Vec3& point :
             {foot - side, foot + side, foot + kUp * kFramedHeight - side, foot + kUp * kFramedHeight + side}) {
            const float x = camera.WorldToScreen(point).x;
            span = {std::min(span.first, x), std::max(span.second, x)};
        }
    }
    return span;
}

}  // namespace

std::optional<AtHandView> ViewAtHand(const Camera& camera, Vec3 player) {
    std::vector<Vec3> group = AtHand(player);
    if (group.empty()) return std::nullopt;
    group.push_back(player);
    const auto game = GameplayManager::Instance();
    if (game->monster && game->monster->Owner().IsActiveInHierarchy())
        group.push_back(game->monster->Owner().Position());
    const auto [left, right] = GuiManager::Instance()->homeScreen->ClearBetweenColumns();
    const auto [low, high] = ScreenSpan(camera, group);
    const float pixelsPerUnit =
        std::abs(camera.WorldToScreen(player + camera.Owner().Right()).x - camera.WorldToScreen(player).x);
    return AtHandView{low, high, left, right, std::max(pixelsPerUnit, 1.0f)};
}

float AtHandView::Fill() const {
    return (high - low) / std::max(right - left - 2 * kFramingMargin, 1.0f);
}

}  // namespace wt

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
        if (mark->within > 0 && mark->IsActiveAndEnabled() && glm::distance(at, player) <= mark->within)
            near.push_back(at);
    }
    return near;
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

}  // namespace

std::optional<AtHandView> ViewAtHand(const Camera& camera, Vec3 player) {
    std::vector<Vec3> group = AtHand(player);
    if (group.empty()) return std::nullopt;
    group.push_back(player);
    const auto game = GameplayManager::Instance();
    if (game->monster && game->monster->Owner().IsActiveInHierarchy())
        group.push_back(game->monster->Owner().Position());
    const Area span = ScreenSpan(camera, group);
    const auto [left, right] = GuiManager::Instance()->homeScreen->ClearBetweenColumns(span.min.y, span.max.y);
    const float pixelsPerUnit =
        std::abs(camera.WorldToScreen(player + camera.Owner().Right()).x - camera.WorldToScreen(player).x);
    return AtHandView{span.min.x, span.max.x, left, right, std::max(pixelsPerUnit, 1.0f)};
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

/*
 * Finds the screen boxes of the player and the follower, and tests whether a widget's area keeps
 * its distance from such boxes.
 */
#include "game/world/speech/clear_of_player.h"

#include <algorithm>

#include "engine/render/view/screen_box.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"

namespace wt {

std::vector<Area> PlayerAndFollowerOnScreen(const Camera& camera) {
    std::vector<Area> boxes;
    const auto game = GameplayManager::Instance();
    if (!game) return boxes;
    // Measures the object that carries skinColor, not the player's root.
    Object* body = game->player && game->player->skinColor ? &game->player->skinColor->Owner() : nullptr;
    Object* follower = game->monster ? &game->monster->Owner() : nullptr;
    for (Object* shown : {body, follower}) {
        if (!shown || !shown->IsActiveInHierarchy()) continue;
        if (const Area box = ScreenBoxOf(camera, *shown); !box.IsEmpty()) boxes.push_back(box);
    }
    return boxes;
}

bool IsClearOf(const Area& area, std::span<const Area> boxes, float gap) {
    // Growing the one area by the gap spares growing each box: with a gap of 6, a box 4 pixels
    // away overlaps. An empty list is clear.
    const Area grown{area.min - gap, area.max + gap};
    return std::ranges::none_of(boxes, [&](const Area& box) { return grown.Overlaps(box); });
}

}  // namespace wt

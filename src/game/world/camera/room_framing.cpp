#include "game/world/camera/room_framing.h"

#include <algorithm>
#include <optional>

#include "engine/render/view/camera.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/camera/at_hand_framing.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

/// Of the frame's half width, from its middle: the player stays clear of the home screen's button columns.
constexpr float kPlayerReach = 0.55f;

/// The point that the camera shows at that screen pixel along x, at the depth of a point.
Vec3 SeenAt(const Camera& eye, float x, Vec3 point) {
    const Vec3 seen = eye.WorldToScreen(point);
    return eye.ScreenToWorld({x, seen.y, seen.z});
}

/// Where the camera aims while someone or something stands at hand, or nothing when no one does.
std::optional<float> AimAtHandX(const Camera& eye, Vec3 player, float roomHalfWidth, float frameHalfWidth) {
    const auto view = ViewAtHand(eye, player);
    if (!view) return std::nullopt;
    const float middle = static_cast<float>(eye.PixelSize().x) / 2;
    const float aimed = SeenAt(eye, middle, player).x;
    const RoomGap gap{(view->left - middle) / view->pixelsPerUnit, (view->right - middle) / view->pixelsPerUnit};
    // In a room, which is hardly wider than the gap, the view moves no more than it must, keeping what stood clear of
    // the columns clear of them.
    return RoomAimAtHandX(player.x, aimed + view->Within(), roomHalfWidth, gap, frameHalfWidth);
}

}  // namespace

float RoomAimX(float player, float roomHalfWidth, float frameHalfWidth) {
    const float slack = std::max(roomHalfWidth - frameHalfWidth, 0.0f);
    const float reach = kPlayerReach * frameHalfWidth;
    return std::clamp(std::clamp(player, -slack, slack), player - reach, player + reach);
}

float RoomAimAtHandX(float player, float wanted, float roomHalfWidth, RoomGap gap, float frameHalfWidth) {
    const float lowest = -roomHalfWidth - gap.left;
    const float highest = roomHalfWidth - gap.right;
    const float kept = lowest <= highest ? std::clamp(wanted, lowest, highest) : (lowest + highest) / 2;
    const float reach = kPlayerReach * frameHalfWidth;
    return std::clamp(kept, player - reach, player + reach);
}

void RoomFraming::LateUpdate() {
    const auto game = GameplayManager::Instance();
    if (!game || !game->player) return;
    Vec3 aim = game->player->Owner().Position();
    const float roomHalfWidth = IndoorMapController::CurrentRoomSize->x / 2;
    const Camera* eye = Camera::Main();
    if (roomHalfWidth > 0 && eye) {
        const float frameHalfWidth = glm::distance(SeenAt(*eye, 0, aim), SeenAt(*eye, eye->PixelSize().x, aim)) / 2;
        aim.x = AimAtHandX(*eye, aim, roomHalfWidth, frameHalfWidth)
                    .value_or(RoomAimX(aim.x, roomHalfWidth, frameHalfWidth));
    }
    Owner().SetPosition(aim);
}

}  // namespace wt

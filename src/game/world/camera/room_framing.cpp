#include "game/world/camera/room_framing.h"

#include <algorithm>

#include "engine/render/view/camera.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

/// Of the frame's half width, from its middle: the player stays clear of the home screen's button columns.
constexpr float kPlayerReach = 0.55f;

/// Half the width that the camera sees at the depth of a point.
float FrameHalfWidthAt(const Camera& eye, Vec3 point) {
    const Vec3 seen = eye.WorldToScreen(point);
    const float width = static_cast<float>(eye.PixelSize().x);
    return glm::distance(eye.ScreenToWorld({width / 2, seen.y, seen.z}), eye.ScreenToWorld({width, seen.y, seen.z}));
}

}  // namespace

float RoomAimX(float player, float roomHalfWidth, float frameHalfWidth) {
    const float slack = std::max(roomHalfWidth - frameHalfWidth, 0.0f);
    const float reach = kPlayerReach * frameHalfWidth;
    return std::clamp(std::clamp(player, -slack, slack), player - reach, player + reach);
}

void RoomFraming::LateUpdate() {
    const auto game = GameplayManager::Instance();
    if (!game || !game->player) return;
    Vec3 aim = game->player->Owner().Position();
    const float roomHalfWidth = IndoorMapController::CurrentRoomSize->x / 2;
    const Camera* eye = Camera::Main();
    if (roomHalfWidth > 0 && eye) aim.x = RoomAimX(aim.x, roomHalfWidth, FrameHalfWidthAt(*eye, aim));
    Owner().SetPosition(aim);
}

}  // namespace wt

#include "game/world/camera/room_framing.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/system/canvas.h"
#include "engine/ui/system/shown.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/camera/at_hand_framing.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

/// Of the frame's half width, from its middle: the player stays clear of the home screen's button columns.
constexpr float kPlayerReach = 0.55f;
constexpr float kFramedHeight = 1.8f;  // Of a person, in units above their feet.
constexpr float kBarMargin = 4;        // Screen pixels between what the room shows and the bars.
constexpr float kForwardRate = 3;      // A second.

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

/// Units along z, from where the camera stands, that frame the room on the screen between the bars at `clear`; zero
/// while the camera does not see the whole of its depth.
float RoomShift(const Camera& eye, ScreenSpan clear, float forward) {
    const Area room = eye.WorldToScreen(*IndoorMapController::CurrentRoomBounds);
    if (room.IsEmpty()) return 0;
    const float rate = PixelsPerUnitForward(eye, kZero);
    const float shift =
        RoomShiftDown({room.min.y, room.max.y}, clear, static_cast<float>(eye.PixelSize().y), -forward * rate);
    return shift / rate;
}

/// How the room camera must move, from where it stands, for the people and things in the room to show below the
/// counters, with the name tags over their heads, and the player's and the follower's feet above the joystick.
struct DepthFraming {
    float forward;  ///< Units along z, forward or back; zero where nothing in the room is at hand.
    float fill;     ///< How many times the group is taller than the stretch between the bars.
};

DepthFraming FrameDepth(const Camera& eye, Vec3 player, float forward) {
    const auto [bottom, top] = GuiManager::Instance()->homeScreen->ClearBetweenBars();
    const float low = bottom + kBarMargin, high = top - kBarMargin;
    float need = RoomShift(eye, {low, high}, forward);
    float highest = -1e9f;
    for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) {
        if (!mark->IsActiveAndEnabled() || mark->within <= 0) continue;
        const float shown = ShownTop(eye, mark->Owner());
        highest = std::max(highest, shown);
        need =
            std::max(need, (shown - high) / PixelsPerUnitForward(eye, mark->Owner().Position() + kUp * kFramedHeight));
    }
    std::vector<Vec3> feet{player};
    const auto game = GameplayManager::Instance();
    if (game->monster && game->monster->Owner().IsActiveInHierarchy())
        feet.push_back(game->monster->Owner().Position());
    float room = 1e9f;
    float lowest = 1e9f;
    for (const Vec3& foot : feet) {
        lowest = std::min(lowest, eye.WorldToScreen(foot).y);
        room = std::min(room, (eye.WorldToScreen(foot).y - low) / PixelsPerUnitForward(eye, foot));
    }
    const float fill = highest > lowest ? (highest - lowest) / std::max(high - low, 1.0f) : 0;
    return {std::min(need, std::max(room, -forward)), fill};
}

}  // namespace

float RoomShiftDown(ScreenSpan room, ScreenSpan clear, float screenHeight, float follow) {
    const float middle = (room.low + room.high - screenHeight) / 2;
    // Moved down by s, the room spans low - s to high - s.
    const float underTop = room.high - clear.high;
    const float overFoot = room.low - clear.low;
    if (underTop <= overFoot) return std::clamp(middle, underTop, overFoot);
    return std::clamp(follow, overFoot, underTop);
}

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
    float forward = 0;
    if (roomHalfWidth > 0 && eye) {
        const float frameHalfWidth = glm::distance(SeenAt(*eye, 0, aim), SeenAt(*eye, eye->PixelSize().x, aim)) / 2;
        const DepthFraming depth = FrameDepth(*eye, aim, forward_);
        forward = depth.forward;
        depthFill_ = depth.fill;
        aim.x = AimAtHandX(*eye, aim, roomHalfWidth, frameHalfWidth)
                    .value_or(RoomAimX(aim.x, roomHalfWidth, frameHalfWidth));
    }
    forward_ += forward * std::min(1.0f, kForwardRate * Time::Delta());
    aim.z += forward_;
    Owner().SetPosition(aim);
}

}  // namespace wt

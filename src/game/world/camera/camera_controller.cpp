#include "game/world/camera/camera_controller.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/anim/camera/camera_director.h"
#include "engine/render/view/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/controls.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/camera/at_hand_framing.h"
#include "game/world/camera/room_framing.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kIntroSeconds = 7;
constexpr float kIntroFlightSeconds = 6;
/// From the player to where the intro's flight begins, over the village.
const Vec3 kIntroStart{-7, 0, 38};
constexpr float kIntroDistanceFactor = 1.35f;

constexpr float kRunningSideOffset = -10;
constexpr float kRunningBackOffset = -3.5f;
constexpr float kTeleportDistance = 2;  // In one frame.
constexpr float kCullingReach = 12;     // From the camera to the middle of what it sees.

// At a jumping course the view grows, to take in the next poles.
constexpr float kHookWideningDegrees = 20;
constexpr float kWideningRate = 4;  // A second.
// While someone or something stands at hand, the walking camera moves over and, where they need it, widens its view, so
// that they, the player and the follower all show between the home screen's button columns.
constexpr float kMostAside = 3;  // Units along x.
// And it moves along z, so that they show between the top bar and the joystick: back, for whoever stands ahead of a
// player who walks toward the camera, and forward, for the tags of those up the screen.
constexpr float kMostForward = 3;  // Units along z, either way.
// A player who walks toward the camera sees as far ahead of them as one who walks away does: the view moves that way.
constexpr float kLeadSouth = 2;    // Units along z.
constexpr float kLeadRate = 1.2f;  // A second.
constexpr float kMostFramingDegrees = walking_view::kMostWidening;
constexpr float kFramingRate = 3;  // A second, for both.

}  // namespace

std::vector<Ref<VirtualCamera>> CameraController::FollowCameras() const {
    return {basicMovementCam, runningCam, inHouseCam, diggingCam};
}

std::vector<Ref<VirtualCamera>> CameraController::TutorialCameras() const {
    return {tutBikeCamera,     tutGymCamera,    tutMonsterLegendCamera, tutDiggingCamera, tutDiggingCamera2,
            tutMinigameCamera, tutMiningCamera, tutGym2Camera,          tutPvpCamera};
}

void CameraController::SetActiveSafe(const Ref<VirtualCamera>& camera, bool active) {
    if (camera) camera->SetActive(active);
}

// A camera that stays on is not switched off first, which would start its blend again.
void CameraController::SetCameras(const std::vector<Ref<VirtualCamera>>& cameras) {
    for (const auto& camera : FollowCameras()) SetActiveSafe(camera, std::ranges::count(cameras, camera) > 0);
    SetMissionCameras(cameras);
}

void CameraController::SetMissionCameras(const std::vector<Ref<VirtualCamera>>& cameras) {
    for (const auto& camera : TutorialCameras()) SetActiveSafe(camera, std::ranges::count(cameras, camera) > 0);
}

void CameraController::Show(const Ref<VirtualCamera>& camera, float blendTime) {
    cameraMain->blendSeconds = blendTime;
    SetCameras({camera});
}

void CameraController::Follow(const Ref<VirtualCamera>& camera, float blendTime) {
    FollowPlayer(camera);
    Show(camera, blendTime);
}

void CameraController::FollowPlayer(const Ref<VirtualCamera>& camera) {
    const auto game = GameplayManager::Instance();
    if (!camera || !game || !game->player) return;
    camera->follow = camera->lookAt = camera == inHouseCam ? roomAim : Ref<Object>(game->player->Owner());
}

void CameraController::SetRunningCamera(Vec3 dir, float blendTime) {
    runningCam->followOffset.x = dir.x * kRunningSideOffset;
    runningCam->followOffset.z = dir.z * kRunningBackOffset;
    cameraMain->blendStyle = BlendStyle::EaseOut;
    Follow(runningCam, blendTime);
}

void CameraController::TurnOffCamera() {
    SetCameras({});
}

// The flight ends exactly as the walking camera stands, so that the cut between them does not show.
void CameraController::SetIntroCamera() {
    const Ref<VirtualCamera> flight = introGame->Get<VirtualCamera>();
    for (const auto& camera : {basicMovementCam, inHouseCam, flight}) FollowPlayer(camera);
    flight->followOffset = kIntroStart + basicMovementCam->followOffset * kIntroDistanceFactor;
    flight->lookAtOffset = kIntroStart;
    Tweens::Value(flight, &VirtualCamera::followOffset, basicMovementCam->followOffset, kIntroFlightSeconds)
        .Ease(Ease::InOutSine);
    Tweens::Value(flight, &VirtualCamera::lookAtOffset, basicMovementCam->lookAtOffset, kIntroFlightSeconds)
        .Ease(Ease::InOutSine);
    introGame->SetActive(true);
    Timer::Schedule(this, kIntroSeconds, [this] { introGame->SetActive(false); });
}

void CameraController::WidenForHook(bool aiming) {
    const float before = widening_;
    widening_ = Lerp(widening_, aiming ? kHookWideningDegrees : 0, kWideningRate * Time::Delta());
    basicMovementCam->fieldOfView += widening_ - before;
}

namespace {

bool StickHeld() {
    const Ref<ui::Joystick>& stick = GuiManager::Instance()->homeScreen->joystick;
    return stick && stick->IsHeld();
}

/// The degrees to add to a view of `fieldOfView` degrees so that it takes in `fill` times as much across.
float WideningFor(float fieldOfView, float fill) {
    const float widest = std::tan(glm::radians(fieldOfView) / 2) * fill;
    return glm::degrees(2 * std::atan(widest)) - fieldOfView;
}

/// Moves `value` a step of the way to `target`, within [`least`, `most`], and gives how far it went.
float StepToward(float& value, float target, float least, float most, float step) {
    const float before = value;
    value = Lerp(value, std::clamp(target, least, most), step);
    return value - before;
}

}  // namespace

// A room is hardly wider than the gap, and its own framing takes in all that is in it.
float CameraController::MostFillAtHand() const {
    if (inHouseCam->IsActiveAndEnabled()) return std::numeric_limits<float>::infinity();
    const float fieldOfView = basicMovementCam->fieldOfView;
    const float widest = fieldOfView - framing_ + kMostFramingDegrees;
    return std::tan(glm::radians(widest) / 2) / std::tan(glm::radians(fieldOfView) / 2);
}

// The camera steers by what it shows: it moves the group's middle toward the gap's, and widens by as much as the group
// is wider than the gap, a little each frame, so that it settles without overshooting. In a room, the room's own
// framing aims across it, and the room camera only widens, at most until the room is as wide as the gap.
void CameraController::FrameAtHand(Vec3 player) {
    const Camera* camera = Camera::Main();
    const bool outdoors = basicMovementCam->IsActiveAndEnabled();
    const bool indoors = inHouseCam->IsActiveAndEnabled();
    float aside = 0;
    float forward = 0;
    float framing = 0;
    float roomFraming = 0;
    const auto view = camera && (outdoors || indoors) ? ViewAtHand(*camera, player, MostFillAtHand()) : std::nullopt;
    if (view && outdoors) {
        aside = aside_ + view->Aside();
        // While the thumb holds the stick, whose ring follows it up the screen, the view keeps to where it stood.
        forward = StickHeld() ? forward_ : view->Forward(forward_);
        framing = framing_ + WideningFor(basicMovementCam->fieldOfView, view->Fill());
    } else if (indoors) {
        // Across, no wider than lets the room fill the gap, so that the yard beyond a wall shows only under a column;
        // from the door to the far wall, as wide as the room's depth asks.
        float fill = roomAim->Get<RoomFraming>().DepthFill();
        if (view) {
            const float gap = (view->right - view->left) / view->pixelsPerUnit;
            const float roomFill = IndoorMapController::CurrentRoomSize->x / std::max(gap, 0.01f);
            fill = std::max(fill, std::min(view->Fill(), roomFill));
        }
        roomFraming = roomFraming_ + WideningFor(inHouseCam->fieldOfView, fill);
    }
    const float step = std::min(1.0f, kFramingRate * Time::Delta());
    const float moved = StepToward(aside_, aside, -kMostAside, kMostAside, step);
    basicMovementCam->followOffset.x += moved;
    basicMovementCam->lookAtOffset.x += moved;
    const float along = StepToward(forward_, forward, -kMostForward, kMostForward, step);
    basicMovementCam->followOffset.z += along;
    basicMovementCam->lookAtOffset.z += along;
    basicMovementCam->fieldOfView += StepToward(framing_, framing, 0, kMostFramingDegrees, step);
    inHouseCam->fieldOfView += StepToward(roomFraming_, roomFraming, 0, kMostFramingDegrees, step);
}

void CameraController::LeadTheWay(Vec3 input) {
    const float target = -kLeadSouth * std::max(-input.z, 0.0f);
    const float moved = StepToward(lead_, target, -kLeadSouth, 0, std::min(1.0f, kLeadRate * Time::Delta()));
    basicMovementCam->followOffset.z += moved;
    basicMovementCam->lookAtOffset.z += moved;
}

void CameraController::LateUpdate() {
    // In whole units, so that the physics is not asked about it in every step.
    const Object& eye = cameraMain->Owner();
    const Vec3 seen = glm::round(eye.Position() + eye.Forward() * kCullingReach);
    if (seen != cullingVolume->Position()) cullingVolume->SetPosition(seen);

    const auto game = GameplayManager::Instance();
    if (!game || !game->player) return;
    WidenForHook(game->player->isOnJumping || GuiManager::Instance()->homeScreen->jumpingBtn->IsActive());

    const Vec3 player = game->player->Owner().Position();
    LeadTheWay(game->player->inputDirection);
    FrameAtHand(player);
    if (glm::distance(std::exchange(lastPlayerPosition_, player), player) < kTeleportDistance) return;
    for (const auto& camera : {basicMovementCam, runningCam, inHouseCam, diggingCam}) camera->Snap();
}

}  // namespace wt

#include "game/world/camera/camera_controller.h"

#include <algorithm>
#include <optional>

#include "engine/anim/camera/camera_director.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/controls/button.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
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
// The home screen's button columns leave a gap of a little over two units either way of the middle, at the
// player's depth: the camera moves over to keep the player and whoever stands at hand both inside it.
constexpr float kMostAside = 1.5f;
constexpr float kAsideRate = 3;  // A second.

/// The nearest person or pick-up within reach, other than the player's own; none when there is nobody.
std::optional<Vec3> NearestAtHand(Vec3 player) {
    std::optional<Vec3> nearest;
    float best = GameplayManager::kAtHand;
    for (ui::KeepInView* mark : Scenes::FindAll<ui::KeepInView>()) {
        if (mark->within <= 0 || !mark->IsActiveAndEnabled()) continue;
        const Vec3 at = mark->Owner().Position();
        const float distance = glm::distance(at, player);
        if (distance <= best) nearest = at, best = distance;
    }
    return nearest;
}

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

// Halfway between the two puts each the same way from the middle of the screen.
void CameraController::FrameAtHand(Vec3 player) {
    const std::optional<Vec3> thing = NearestAtHand(player);
    const float goal = thing ? std::clamp((thing->x - player.x) / 2, -kMostAside, kMostAside) : 0;
    const float before = aside_;
    aside_ = Lerp(aside_, goal, std::min(1.0f, kAsideRate * Time::Delta()));
    basicMovementCam->followOffset.x += aside_ - before;
    basicMovementCam->lookAtOffset.x += aside_ - before;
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
    FrameAtHand(player);
    if (glm::distance(std::exchange(lastPlayerPosition_, player), player) < kTeleportDistance) return;
    for (const auto& camera : {basicMovementCam, runningCam, inHouseCam, diggingCam}) camera->Snap();
}

}  // namespace wt

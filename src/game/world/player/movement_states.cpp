#include "game/world/player/movement_states.h"

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/ride_states.h"

namespace wt {
namespace {

// Beyond the gap at which the follower stands beside the player: between these it eases off, so that it keeps the
// player's pace instead of stopping and starting.
constexpr float kHeelBeyond = 0.3f;
constexpr float kFullSpeedBeyond = 0.9f;
constexpr float kLeastPush = 0.12f;

// A follower that stands nearer a resting player than it should steps aside, as after a door has put both on one
// spot, until it has this much more room.
constexpr float kRoomyBeyond = 0.2f;
constexpr float kStepAsidePush = 0.35f;
// One that comes to rest straight before or behind the player, as the camera sees them, where one's head shows on the
// other's, steps to a side until it stands this far out along x.
constexpr float kInLineReach = 1.6f;  // Of the gap beside, from the player.
constexpr float kClearAcross = 0.6f;  // Of the gap beside, along x.

// A follower that stays this far behind is stuck, and is fetched.
constexpr float kLostGap = 3.5f;
constexpr float kLostSeconds = 1;

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

Vec3 Joystick() {
    return GuiManager::Instance()->homeScreen->PlayerInput();
}

void ShowWorld() {
    GuiManager::Instance()->ShowHomeScreen();
    CameraController& cameras = *GameplayManager::Instance()->cameraController;
    GameplayManager::IsInHouse() ? cameras.SetInHouseCamera(0) : cameras.SetBasicCamera(0);
    Player().UpdateInput(kZero);

    // The avatar may be a fresh one from the pool.
    const bool inHall = DataManager::InstanceTransformDataRuntime().currentIndoorID == GameplayManager::kPvPHallRoom;
    inHall ? Player().ShowPlayerNameWhenGoingPVP() : Player().HideName();
}

}  // namespace

void LeadingState::BeginLeading() {
    ShowWorld();
    MonsterController& follower = *GameplayManager::Instance()->monster;
    follower.Owner().layer = world_layer::kFollower;
    follower.FitCapsuleToBody(true);
    follower.StartFollow();
    steering_ = {};
    lostSeconds_ = 0;
}

void LeadingState::OnUpdate() {
    Player().UpdateInput(Joystick());
    SteerFollower();
}

void LeadingState::SteerFollower() {
    MonsterController& follower = *GameplayManager::Instance()->monster;
    if (!follower.IsActive()) return;
    // While the player faces someone, the follower keeps the place beside them that the meeting gave it: the way back
    // along the trail, or a step aside, could lead it between the two.
    if (!Player().IsHeld()) Player().facing = nullptr;
    if (Player().facing) return follower.UpdateInput(kZero);
    PlayerTrail& trail = *Player().playerTrail;
    const Vec3 at = follower.Owner().Position();
    const float gap = glm::distance(at, Player().Owner().Position());
    const float beside = SideBySideGap(follower.bodyRadius);
    trail.stoppingDistance = beside * beside;
    steering_.aside = beside;

    const float heel = beside + kHeelBeyond;
    const float push = gap < heel ? 0 : Lerp(kLeastPush, 1, InverseLerp(heel, beside + kFullSpeedBeyond, gap));
    const Vec3 along = steering_.GetFollowerInput(trail, at, Time::Delta()) * push;
    const Vec3 away = Normalized(Flat(at - Player().Owner().Position()));
    const float across = at.x - Player().Owner().Position().x;
    const bool inLine = std::abs(across) < kClearAcross * beside && gap < kInLineReach * beside;
    const bool resting = Player().inputDirection == kZero;
    steppingAside_ = resting && (inLine || gap < (steppingAside_ ? beside + kRoomyBeyond : beside));
    const Vec3 aside = inLine ? kRight * (across < 0 ? -1.0f : 1.0f) : (away == kZero ? kRight : away);
    follower.UpdateInput(steppingAside_ ? aside * kStepAsidePush : along);
    follower.adjustedSpeed = steering_.UpdateFollowerSpeed(trail, at, follower.adjustedSpeed, Time::Delta());

    lostSeconds_ = gap > kLostGap && Player().canUpdatePlayerPos ? lostSeconds_ + Time::Delta() : 0;
    if (lostSeconds_ > kLostSeconds) {
        follower.SetPosition(Player().Owner().Position());
        follower.adjustedSpeed = 1;
    }
}

void LeadingState::OnEnd() {
    Player().UpdateInput(kZero);
}

void BasicMovementState::OnBegin() {
    BeginLeading();
    Player().StartBasicMovement();
}

void VehicleState::OnBegin() {
    BeginLeading();
    Player().playerTrail->Clear();
    Player().StartVehicleMovement(DataManager::InstanceUserData().currentVehicleID);
}

void SingleRideState::OnBegin() {
    ShowWorld();
    startRide_();
    GameplayManager::Instance()->monster->StartFollow();
}

void SingleRideState::OnUpdate() {
    rider_.UpdateInput(Joystick());

    MonsterController& follower = *GameplayManager::Instance()->monster;
    const Vec3 way = Player().Owner().Position() - follower.Owner().Position();
    const float gapSquared = glm::dot(way, way);
    follower.UpdateInput(gapSquared < restSquared_ ? kZero : Normalized(Flat(way)));
    follower.adjustedSpeed = Lerp(follower.adjustedSpeed, std::max(1.0f, 2 * gapSquared), Time::Delta());
}

void SurfingState::OnBegin() {
    ShowWorld();
    Player().StartSurfing();
}

void SurfingState::OnUpdate() {
    Player().UpdateInput(Joystick());
}

void SurfingState::OnEnd() {
    Player().UpdateInput(kZero);
    Player().EndSurfing();
    Player().StartBasicMovement();
}

}  // namespace wt

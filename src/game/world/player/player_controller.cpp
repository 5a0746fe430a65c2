/*
 * Turns requests for rides, looks and the preview stage into changes on the avatar. Ride starts
 * pass through Ride, which clears the former mount and records a state and speed, after which the
 * starter switches on its own mode. Update reads the recorded state back to choose step sounds and
 * to keep mounts in time with the rider. Hat, skin, name and flag are taken from the user record
 * whenever the avatar is enabled.
 */
#include "game/world/player/player_controller.h"

#include <map>

#include "engine/anim/models.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/modes/pvp/country/loading_region.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/movement/player_animator.h"
#include "game/world/player/arrows.h"
#include "game/world/player/looks.h"
#include "game/world/player/surfing.h"

namespace wt {
namespace {

constexpr float kScooterSpeed = 1.5f;  // Times the walking speed.
constexpr float kMountSpeed = 1.75f;
constexpr float kStepSoundSeconds = 0.4f;
constexpr float kSurfSoundSeconds = 2;
constexpr float kAudibleInput = 0.1f;
constexpr float kPreviewScale = 0.7f;

/// Null when the equipment is no hat.
const Template<>* HatPrefab(int id) {
    // Built once, on the first call, and not changed afterwards, so the returned pointers stay
    // valid.
    static const auto hats = [] {
        std::map<int, Template<>> made;
        for (const EquipmentAsset& asset : AssetManager::Equipment()) {
            if (asset.type != EquipmentAsset::EquipmentType::Hat) continue;
            // The builder captures the asset by reference, so the equipment list must stay in
            // place as long as hats can be built. If two assets share an id, emplace keeps the
            // first.
            made.emplace(asset.id,
                         Template<>(asset.name, [&asset](Object& root) { Models::AddTo(root, asset.model); }));
        }
        return made;
    }();
    const auto found = hats.find(id);
    return found == hats.end() ? nullptr : &found->second;
}

}  // namespace

void PlayerController::Awake() {
    BaseController::Awake();
    playerAnimator->Init(true);
}

// An avatar from the pool may have been made before the name and the colour were chosen.
void PlayerController::OnEnable() {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    // An avatar switched off during a scripted walk would otherwise come back deaf to the
    // joystick.
    forceUpdateInput = false;
    SetSkinColor(user.currentColorID);
    SpawnHat(user.currentHatID);
    SpawnRod(user.currentRodID);
    stringName->SetText(user.userName);
    LoadingRegion::GetFlagByCountry(*img, user.region);
}

void PlayerController::Update() {
    BaseController::Update();
    PlayStepSound();
    if (_vehicleState == VehicleStates::Foot) return;
    const float pace = playerAnimator->animator->GetFloat("speed");
    for (const auto& mount : {scooterController, bicycleCotroller, rideDragonController}) {
        if (mount->IsActive()) mount->Get<Animator>().SetFloat("speed", pace);
    }
}

void PlayerController::PlayStepSound() {
    // The countdown also runs while standing, so after a pause the first step sounds at once: 0.4
    // falls to -0.6 after a second. The reset below sets the value instead of adding to it, so
    // missed steps are not made up.
    _countdownFoodstep -= Time::Delta();
    const bool moving =
        glm::length(inputDirection) > kAudibleInput && playerAnimator->animator->GetFloat("speed") > kAudibleInput;
    if (!moving || _countdownFoodstep > 0) return;

    _countdownFoodstep = _vehicleState == VehicleStates::Surfing ? kSurfSoundSeconds : kStepSoundSeconds;
    switch (_vehicleState) {
        case VehicleStates::Foot: return AudioManager::Instance()->PlaySoundFootstep();
        case VehicleStates::Surfing: return AudioManager::Instance()->PlaySoundSurfing();
        case VehicleStates::Scooter:
        case VehicleStates::Bicycle:
        case VehicleStates::RideDragon: return AudioManager::Instance()->PlaySoundBicycle();
        // Rides without a sound of their own end here, with the countdown already restarted.
        default: return;
    }
}

void PlayerController::FixedUpdate() {
    BaseController::FixedUpdate();
    if (onDiggingMode) StepInPit();
}

// This and ForceUpdateInput test the same flag in opposite ways, so one of them writes and the
// other is ignored. Neither clears the last direction when the flag flips.
void PlayerController::UpdateInput(Vec3 input) {
    if (!forceUpdateInput) inputDirection = input;
}

void PlayerController::ForceUpdateInput(Vec3 input) {
    if (forceUpdateInput) inputDirection = input;
}

// Hides the mounts but leaves _vehicleState and _vehicleSpeed as they were. The surf board is not
// covered; EndSurfing removes that.
void PlayerController::Dismount() {
    playerAnimator->OnScooterMode(false);
    playerAnimator->OnBicycleMode(false);
    playerAnimator->OnRideDragonMode(false);
    playerAnimator->OnChristmas_RidingFoxMode(false);
    playerAnimator->OnChristmas_RidingRaindeerMode(false);
    for (const auto& mount : {scooterController, bicycleCotroller, rideDragonController, christmas_RidingFoxController,
                              christmas_RidingRaindeerController}) {
        mount->SetActive(false);
    }
}

void PlayerController::Ride(VehicleStates state, float vehicleSpeed) {
    Dismount();
    playerAnimator->OnRunMode(false);
    playerAnimator->OnFishingMode(false);
    _vehicleState = state;
    _vehicleSpeed = vehicleSpeed;
    // A caller that wants another bonus must set it after Ride, as InitRunning does with 0.
    _bonusSpeed = 1;
    // A boost still waiting to end would write its saved speed over the new bonus.
    boostEnd_.Stop();
}

void PlayerController::StartBasicMovement() {
    Ride(VehicleStates::Foot, 1);
    playerAnimator->OnBattleMode(false);
}

void PlayerController::StartVehicleMovement(int vehicleID) {
    switch (vehicleID) {
        case EquipmentID::Bicycle: return StartBicycleMovement();
        case EquipmentID::Scooter: return StartScooterMovement();
        case EquipmentID::RideDragon: return StartRideDragonMovement();
        case EquipmentID::Christmas_RideFox: return Start_Christmas_RidingFox_Event();
        case EquipmentID::Christmas_RideRaindeer: return Start_Christmas_RidingRaindeer_Event();
        // An unlisted id changes nothing, and the present ride goes on.
        default: return;
    }
}

void PlayerController::SpawnVehicle(int id) {
    id == -1 ? StartBasicMovement() : StartVehicleMovement(id);
}

void PlayerController::StartBicycleMovement() {
    Ride(VehicleStates::Bicycle, kMountSpeed);
    // Has to follow Ride, which hides the mounts.
    bicycleCotroller->SetActive(true);
    playerAnimator->OnBicycleMode(true);
}

void PlayerController::StartScooterMovement() {
    Ride(VehicleStates::Scooter, kScooterSpeed);
    scooterController->SetActive(true);
    playerAnimator->OnScooterMode(true);
}

void PlayerController::StartRideDragonMovement() {
    Ride(VehicleStates::RideDragon, kMountSpeed);
    playerAnimator->OnRideDragonMode(true);
}

void PlayerController::Start_Christmas_RidingFox_Event() {
    Ride(VehicleStates::Christmas_RideFox, kMountSpeed);
    playerAnimator->OnChristmas_RidingFoxMode(true);
}

void PlayerController::Start_Christmas_RidingRaindeer_Event() {
    Ride(VehicleStates::Christmas_RideFox, kMountSpeed);
    playerAnimator->OnChristmas_RidingRaindeerMode(true);
}

void PlayerController::StartSurfing() {
    Ride(VehicleStates::Surfing, 1);
    playerAnimator->OnSurfingMode(true);
    // A second start without EndSurfing keeps the board that is already there.
    if (!sparelVehicle) sparelVehicle = SurfingVehicle::Prefab().Instantiate(this);
    // The figure takes the board's local offset, which BuildBoard sets to 0.14 below the avatar,
    // so both sit equally low.
    playerAnimator->animRoot->SetLocalPosition(sparelVehicle->LocalPosition());
}

// Does not touch _vehicleState, which stays at Surfing until the next Ride.
void PlayerController::EndSurfing() {
    playerAnimator->OnSurfingMode(false);
    playerAnimator->animRoot->SetLocalPosition(kZero);
    Destroy(std::exchange(sparelVehicle, nullptr));
}

void PlayerController::SpawnHat(int id) {
    // The member is emptied first, so an id without a hat leaves it null and not pointing at a
    // pooled object.
    Pool::Despawn(std::exchange(hat, nullptr));
    if (const Template<>* prefab = HatPrefab(id)) hat = Pool::Spawn(*prefab, headTrans);
}

void PlayerController::SpawnRod(int /*id*/) {
    rod->SetActive(false);
}

void PlayerController::SetSkinColor(int id) {
    if (skinColor) skinColor->UpdateSkin(id);
}

void PlayerController::ShowPlayerNameWhenGoingPVP() {
    nameAndIcon->SetActive(true);
}

void PlayerController::HideName() {
    nameAndIcon->SetActive(false);
}

void PlayerController::StartTutArrowToSomeWhere(ObjectArg target) {
    arrowInsidePlayer->target = target.Get();
    arrowInsidePlayer->SetActive(true);
}

void PlayerController::TurnOffArrowInside() {
    arrowInsidePlayer->target = nullptr;
    arrowInsidePlayer->SetActive(false);
}

bool PlayerController::IsUsingArrow() const {
    return arrowInsidePlayer->IsActive();
}

void PlayerController::SetView(Vec3 position) {
    SetCapsuleEnabled(false);
    StartBasicMovement();
    HideName();
    Owner().SetPosition(position);
    Owner().SetLocalRotation(kNoRotation);
    Owner().SetLocalScale(kPreviewScale);
}

// Restores the capsule and the scale. The name stays hidden, and the avatar stays on foot where
// SetView put it.
void PlayerController::EndView() {
    SetCapsuleEnabled(true);
    Owner().SetLocalScale(1);
}

void PlayerController::StartViewAction() {
    playerAnimator->OnEvolution();
}

}  // namespace wt

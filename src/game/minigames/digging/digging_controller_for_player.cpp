/*
 * Runs the player's behaviour in the pit, from the ladder to the shovel. Update picks one of a few
 * states each frame: climbing, walking, out of energy, or standing still to dig. A dig starts with
 * a chosen block and a swing, and the blow itself lands later, when the animation's event calls
 * Dig, which frees Update to choose again. The climbs are timed routines that keep the normal
 * controller off until they end. Disabling the component midway has to undo whatever was running.
 */
#include "game/minigames/digging/digging_controller_for_player.h"

#include "engine/anim/models.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pictures/shapes.h"
#include "engine/render/view/camera.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/digging/digging_state.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/monsters/effects/particle_kit.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/theme.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/world_layers.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kLeastFacing = 0.5f;  // The cosine of 60 degrees.
constexpr float kTurnSeconds = 0.2f;
constexpr float kLadderReach = 0.5f;
constexpr float kRungClearance = 0.25f;
constexpr float kRungSeconds = 0.25f;
constexpr float kFeetBelowRung = 0.4f;
constexpr float kHopSeconds = 0.5f;
constexpr float kLessonSeconds = 2;
/// Of the body's facing from the camera's: past this the face has gone and only the hat and back would show.
constexpr float kMostTurnedAway = 80;
constexpr float kBodyTurnRate = 720;  // Degrees a second.
constexpr float kStraightAway = 170;  // Degrees.

DiggingGameplayManager& Pit() {
    return *DiggingGameplayManager::Instance();
}

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

CameraController& Cameras() {
    return *GameplayManager::Instance()->cameraController;
}

/// The part of the ladder that no block touches.
struct Climb {
    Vec3 top, foot;
    float seconds;
};

// Measures how far the player can climb, counting rungs from the top until one has a block within
// kRungClearance. The first rung counts unchecked, so the ladder must have at least one. With six
// rungs and a block at the fourth, free ends at 3: the foot lies 0.4 below the third rung and the
// climb takes 0.75 seconds.
Climb FreeLadder() {
    const auto& rungs = Pit().totalLadder;
    std::size_t free = 1;
    while (free < rungs.size() && dig::BlocksNear(rungs[free]->Position(), kRungClearance).empty()) ++free;
    return {rungs.front()->Position(), rungs[free - 1]->Position() - kUp * kFeetBelowRung, kRungSeconds * free};
}

Object& AddShovel(Object& socket) {
    Object& shovel = Object::CreateInactive("Shovel", &socket);
    Models::AddTo(shovel, "items/shovel");
    return shovel;
}

}  // namespace

void dig::ReportOnce(bool& sent, const std::string& event) {
    // The exchange reads and sets the flag in one step, so a second call with the same flag sends
    // nothing until someone clears it, as OnClick_NextMap does for a new level.
    if (std::exchange(sent, true)) return;
    Log::Debug("ShootingEvent: {}", event);
    Analytics::LogEvent(event);
}

DiggingControllerForPlayer& DiggingControllerForPlayer::AddTo(PlayerController& player, ModelInstance& body) {
    auto& digger = player.Owner().Add<DiggingControllerForPlayer>();
    // Enabling has to wait until the fields below are set, since OnEnable moves both shovels
    // through HoldShovel.
    digger.SetEnabled(false);
    digger.playerController = player;
    digger.shovelReal = AddShovel(body.Socket("hand_r"));
    digger.shovelFake = AddShovel(body.Socket("chest"));
    digger.shovelFake->SetLocalPose({-0.08f, -0.12f, -0.2f}, Euler(-60, 90, 0), kOne);
    digger.hitGitVfx = fx::AddEmitter(player.Owner(), "GiftHit",
                                      {fx::Burst(Shapes::Star(), {theme::kGold, kWhite}, 9, 2.5f, 0.2f)}, kUp * 0.6f);
    return digger;
}

void DiggingControllerForPlayer::OnEnable() {
    CollectRewardPopup::continueDigging->Connect(this, &DiggingControllerForPlayer::ContinueDigging);
    isPauseDigging = onTheDownSite = false;
    HoldShovel(false);
    if (DataManager::InstanceOtherDataRuntime().isFirstTimeEnterDiggingSite) {
        StartRoutine(IEShowTheBones());
    } else {
        Cameras().SetDiggingCam(0);
    }
}

Routine DiggingControllerForPlayer::IEShowTheBones() {
    // Marks the lesson as running, so that OnDisable knows to hide the tutorial if it stops this
    // routine before its own Hide.
    showingBones_ = true;
    Cameras().SetMissionTutDiggingCamera2(kLessonSeconds);
    co_await Seconds(kLessonSeconds);
    GuiManager::Instance()->tut->ShowFocus3D(
        Pit().tartgetTut, {}, "Go to this place, dig, and claim the artifact you might need", 0.5f, false, true);
    co_await Seconds(kLessonSeconds);
    GuiManager::Instance()->tut->Hide();
    Cameras().SetDiggingCam(1);
    showingBones_ = false;
}

void DiggingControllerForPlayer::OnDisable() {
    CollectRewardPopup::continueDigging->Disconnect(this, &DiggingControllerForPlayer::ContinueDigging);
    // Out of the pit the body faces where the player heads.
    bodyTurn_ = 0;
    if (playerController && playerController->skinColor)
        playerController->skinColor->Owner().SetLocalRotation(kNoRotation);
    const auto gui = GuiManager::Instance();
    // The cleanup below is for a component switched off while its object stays active. If the
    // object itself is inactive or the GUI is gone, the method ends here.
    if (!Owner().IsActiveInHierarchy() || !gui) return;

    // The pit may go in the middle of anything.
    StopAllRoutines();
    if (std::exchange(showingBones_, false)) gui->tut->Hide();
    // A climb cut short leaves its tween moving the body and the controller and capsule off.
    // Killing the tween and stepping off the ladder gives normal movement back.
    if (IsClimbing()) {
        Tweens::Kill(Owner());
        SetOnLadder(false);
    }
    StopDigging();
    nearbyObjects.clear();
    TurnOffShovel();
    if (!DataManager::InstanceOtherDataRuntime().doneTutDigging) DiggingAreaController::PointPlayerAtIt();
}

void DiggingControllerForPlayer::Update() {
    // The order of these cases matters: a climb wins over walking, and walking wins over digging,
    // so a block is never chosen while the player moves.
    if (IsClimbing() || !playerController->onDiggingMode) return StopDigging();
    if (isMoving) return Walk();
    if (!User().RemainEnergy()) {
        StopDigging();
        // The exchange runs only down in the pit, so standing without energy elsewhere does not
        // use up the one notice for this stop.
        if (onTheDownSite && !std::exchange(notified, true))
            GuiManager::Instance()->ShowNotifyTextWithOutTurnOffTheLastOne("Out of energy, wait");
    } else if (!digging) {
        CheckNearbyObjects();
        StartDigging(lastObject.Get());
        HoldShovel(true);
    }
}

void DiggingControllerForPlayer::LateUpdate() {
    TurnBodyToTheCamera();
}

void DiggingControllerForPlayer::TurnBodyToTheCamera() {
    const Camera* eye = Camera::Main();
    if (!eye) return;
    const Vec3 toCamera = Normalized(Flat(-eye->Owner().Forward()));
    const Vec3 heading = Normalized(Flat(Owner().Forward()));
    // Degrees from facing the camera to the heading, about y, from -180 to 180.
    const float away = glm::degrees(std::atan2(glm::cross(toCamera, heading).y, glm::dot(toCamera, heading)));
    // Near straight away the side is noise, and the body keeps the way it turned.
    if (std::abs(away) < kStraightAway) turnSide_ = away > 0 ? 1.0f : -1.0f;
    // Past the limit the body turns back by the excess. A heading 120 degrees from the camera
    // gives past = 40 and a wanted turn of -40, which leaves the body at 80; at -120 the signs are
    // mirrored.
    const float past = std::max(std::abs(away) - kMostTurnedAway, 0.0f);
    const float wanted = IsClimbing() ? 0 : -turnSide_ * past;
    const float step = kBodyTurnRate * Time::Delta();
    // The clamp limits the turn without overshooting: at 60 frames a second the body moves at most
    // 12 degrees a frame.
    bodyTurn_ += std::clamp(wanted - bodyTurn_, -step, step);
    playerController->skinColor->Owner().SetLocalRotation(AngleAxis(bodyTurn_, kUp));
}

void DiggingControllerForPlayer::Walk() {
    StopDigging();
    // The notice may come again after a walk, but not while a notification still shows.
    if (!GuiManager::Instance()->NotifyStatus()) notified = false;
    HoldShovel(false);
    nearbyObjects.clear();
    const Vec3 knee = Owner().Position() + kUp * 0.1f;
    // The ray starts just above the feet and tests the ladder's layer alone, so walking up to the
    // ladder is enough to start the climb.
    if (Physics::Raycast(knee, Owner().Forward(), kLadderReach, Physics::MaskOf(world_layer::kLadder))) ClimbUp();
}

void DiggingControllerForPlayer::StopDigging() {
    digging = false;
    // A turn towards a block that is still running would otherwise pull against the player's new
    // heading.
    turn_.Kill();
    playerController->playerAnimator->OnDigging(false);
}

void DiggingControllerForPlayer::HoldShovel(bool inHand) {
    shovelFake->SetActive(!inHand);
    shovelReal->SetActive(inHand);
}

void DiggingControllerForPlayer::TurnOffShovel() {
    shovelFake->SetActive(false);
    shovelReal->SetActive(false);
}

void DiggingControllerForPlayer::PlayHitGift() {
    hitGitVfx->Play();
}

void DiggingControllerForPlayer::CheckNearbyObjects() {
    for (const auto& block : dig::BlocksNear(Owner().Position(), radius)) {
        // The list grows over the frames of one stop, so a block already in it must not be added
        // twice. Walk empties it.
        if (block->canDig && std::ranges::find(nearbyObjects, block) == nearbyObjects.end())
            nearbyObjects.push_back(block);
    }
    lastObject = FindNearbyObject();
}

dig::Block* DiggingControllerForPlayer::FindNearbyObject() const {
    dig::Block* nearest = nullptr;
    float least = 0;
    for (const auto& block : nearbyObjects) {
        const Vec3 way = block->Owner().Position() - Owner().Position();
        // The angle ignores height, while the distance below includes it. A block 30 degrees off
        // the heading passes with 0.87, one at 70 degrees fails with 0.34, and one at exactly 60
        // degrees is left out.
        if (glm::dot(Owner().Forward(), Normalized(Flat(way))) <= kLeastFacing) continue;
        if (nearest && glm::length(way) >= least) continue;
        nearest = block.Get();
        least = glm::length(way);
    }
    return nearest;
}

void DiggingControllerForPlayer::StartDigging(dig::Block* block) {
    PlayerAnimator& animator = *playerController->playerAnimator;
    digging = block && !isPauseDigging;
    animator.OnDigging(digging);
    if (digging) {
        swinging_ = true;
        turn_ = Tweens::Rotate(this, LookRotation(Flat(block->Owner().Position() - Owner().Position())), kTurnSeconds);
    } else if (block && std::exchange(swinging_, false)) {
        animator.animator->CrossFade("movement", 0);
    }
}

void DiggingControllerForPlayer::OnAnimationEvent(std::string_view name, int /*value*/) {
    // The name must match the animation's event letter for letter. An event that arrives after the
    // component is switched off is ignored.
    if (name == "Diggggging" && IsEnabled()) Dig();
}

void DiggingControllerForPlayer::Dig() {
    if (User().bag.CheckItemBag(ItemID::Artifact)) {
        dig::ReportOnce(DataManager::InstanceOtherDataRuntime().shooted_Digging_start_level_n,
                        fmt::format("Digging_start_level_{}", User().currentLevel));
    }
    // Cleared before the checks below, so that a blow that finds its block gone still lets Update
    // pick another.
    digging = false;
    if (!lastObject || !lastObject->IsActive()) return;
    lastObject->DiggingBlock();
    AudioManager::Instance()->PlaySoundDig();
    // A block with height left stays in the list and can be chosen for the next swing.
    if (lastObject->height > 0) return;
    lastObject->DestroyBlock();
    std::erase(nearbyObjects, lastObject);
}

void DiggingControllerForPlayer::SetOnLadder(bool on) {
    playerController->SetEnabled(!on);
    playerController->SetCapsuleEnabled(!on);
    // The climbing animation goes off in both cases, so a climb must turn it on after calling
    // SetOnLadder(true).
    playerController->playerAnimator->OnClimbLadder(false);
    if (!on) isGoingDownStair = isGoingUpStair = isMoving = false;
}

void DiggingControllerForPlayer::ClimbDown() {
    if (IsEnabled() && !IsClimbing()) StartRoutine(IEClimbDown());
}

void DiggingControllerForPlayer::ClimbUp() {
    if (IsEnabled() && !IsClimbing()) StartRoutine(IEClimbUp());
}

Routine DiggingControllerForPlayer::IEClimbDown() {
    const Climb climb = FreeLadder();
    isGoingDownStair = onTheDownSite = true;
    SetOnLadder(true);
    AudioManager::Instance()->PlaySoundClimbDown();
    Tweens::Jump(this, climb.top, 0.5f, 1, kHopSeconds);
    co_await Seconds(kHopSeconds);

    playerController->playerAnimator->OnClimbLadder(true);
    Owner().SetRotation(kNoRotation);
    Tweens::Move(this, climb.foot, climb.seconds).Ease(Ease::Linear);
    co_await Seconds(climb.seconds);

    // Backs off by as much as the ray in Walk reaches, since a player left facing the rungs could
    // start up again with the next step.
    Owner().Translate(-kForward * kLadderReach);
    SetOnLadder(false);
}

Routine DiggingControllerForPlayer::IEClimbUp() {
    const Climb climb = FreeLadder();
    isGoingUpStair = true;
    onTheDownSite = false;
    SetOnLadder(true);
    AudioManager::Instance()->PlaySoundClimbUp();
    playerController->playerAnimator->OnClimbLadder(true);
    // Starts from the foot wherever the ray met the ladder, so that the distance fits the time
    // worked out from the free rungs.
    Owner().SetPosition(climb.foot);
    Owner().SetRotation(kNoRotation);
    Tweens::Move(this, climb.top, climb.seconds).Ease(Ease::Linear);
    co_await Seconds(climb.seconds);

    playerController->playerAnimator->OnClimbLadder(false);
    Tweens::Jump(this, Pit().comingUpPos->Position(), 1, 1, kHopSeconds);
    co_await Seconds(kHopSeconds);
    // The climbing flags stay set until the hop has landed, which keeps Update from walking or
    // digging in mid-air.
    SetOnLadder(false);
}

}  // namespace wt

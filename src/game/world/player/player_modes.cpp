// The player's part in jumping courses, battles, the road run, fishing and digging.

#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/minigames/digging/digging_controller_for_player.h"
#include "game/minigames/fishing/fishing_rod_controller.h"
#include "game/monsters/battle/arena/battle_ball.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/grappling/player_skill.h"
#include "game/world/movement/player_animator.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kAimingArrowHeight = -0.5f;
constexpr float kWindUpSeconds = 1;  // From the start of the throwing clip until the ball leaves the hand.
constexpr float kRunningSpeed = 1.5f;
constexpr float kBoostFactor = 1.5f;
constexpr float kBoostSeconds = 0.5f;
constexpr float kFishingTurnSeconds = 0.2f;

// Dereferences the manager's current follower on each call, so there must be one whenever a method
// here uses it.
MonsterController& Follower() {
    return *GameplayManager::Instance()->monster;
}

}  // namespace

// The first call sets up the course and throws; while isOnJumping stays set, further calls only
// throw.
void PlayerController::OnJumping() {
    if (!isOnJumping) {
        GameplayManager::Instance()->ChangeState(GameplayManager::GameState::BasicMovement);
        Ride(VehicleStates::Foot, 1);
        Follower().SetCapsuleEnabled(false);
        Follower().SetActive(false);
        canUpdatePlayerPos = false;
        isOnJumping = true;
        SetCapsuleEnabled(false);
        arrow->ClearTarget();
        arrow->SetYPos(kAimingArrowHeight);
        arrow->DisableAllWoolpolesCollider();
        GuiManager::Instance()->homeScreen->ShowJumpingPanel(true);
    }
    grapplingHook->Activate(*this);
}

void PlayerController::FinishJumping() {
    GuiManager::Instance()->homeScreen->ShowJumpingPanel(false);
    GameplayManager::Instance()->ChangeVehicleState();
    // Moved while still hidden, so the follower does not show up where the course began.
    Follower().SetPosition(Owner().Position());
    Follower().SetActive(true);
    isOnJumping = false;
    canUpdatePlayerPos = true;
    SetCapsuleEnabled(true);
    arrow->ClearTarget();
}

void PlayerController::StartBattle(Vec3 position, Quat rotation, float /*indexHp*/) {
    Log::Debug("Start Battle");
    StartBasicMovement();
    HideName();
    // Must come after StartBasicMovement, which switches battle mode off.
    playerAnimator->OnBattleMode(true);
    SetCapsuleEnabled(false);
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

void PlayerController::EndBattle() {
    SetCapsuleEnabled(true);
    // CatchMove may still be under way, or a throw winding up, when the battle ends, and their
    // callbacks would otherwise run afterwards.
    Tweens::Kill(Owner());
    StopAllRoutines();
}

void PlayerController::ThrowBall(bool isPlayer, int id, int level) {
    playerAnimator->OnBattleThrowing();
    Timer::Schedule(this, kWindUpSeconds, [this, isPlayer, id, level] {
        // The hand is looked up at release, by which time the clip has moved it.
        EffectManager::Instance()->SpawnBattleBall().Throw(BattleBall::HandOf(Owner()), isPlayer, id, level);
    });
}

void PlayerController::CatchMove(Vec3 position, float seconds, Action callback) {
    playerAnimator->OnBattleRunning();
    // Stays off after the run; EndBattle switches it on again.
    SetCapsuleEnabled(false);
    Tweens::Move(this, position, seconds).OnComplete([this, callback = std::move(callback)] {
        playerAnimator->OnBattleIdle();
        // The turn comes after the callback, so it replaces a rotation set there. An empty
        // callback is allowed.
        if (callback) callback();
        Owner().SetRotation(LookRotation(-kRight));
    });
}

void PlayerController::CatchThrow(Ref<MonsterController> target, bool canCatch, std::function<void(bool)> callback,
                                  int skinid) {
    playerAnimator->OnBattleThrowing();
    Timer::Schedule(this, kWindUpSeconds,
                    [this, target = std::move(target), canCatch, callback = std::move(callback), skinid] {
                        // Read when the wind-up ends, so the target must still exist then. A
                        // target at (2, 0, 0) facing along +z gives (2, 0, 0.875), just in front
                        // of it.
                        const Vec3 ground = target->Owner().Position() + target->Owner().Forward() * 0.875f;
                        EffectManager::Instance()->SpawnBattleBall().Catch(BattleBall::HandOf(Owner()), ground, *target,
                                                                           canCatch, callback, skinid);
                    });
}

void PlayerController::InitRunning(Vec3 start, Quat rotation, Action onCollideWithObstacle, Action onReachFinishLine) {
    _onCollideWithObstacle = std::move(onCollideWithObstacle);
    _onReachFinishLine = std::move(onReachFinishLine);
    Ride(VehicleStates::Foot, 1);
    SetTransform(start, rotation);
    // Ride has just set the bonus to 1, so this must follow it. It stays 0 until StartRunning
    // makes it 1.5.
    _bonusSpeed = 0;
}

void PlayerController::StartRunning() {
    playerAnimator->OnRunMode(true);
    _bonusSpeed = kRunningSpeed;
}

// Both run a copy, since the callback may start the course again and so replace itself.
void PlayerController::OnCollideWitObstacle() {
    if (const Action callback = _onCollideWithObstacle) callback();
}

void PlayerController::OnCollideWithFinishLine() {
    if (const Action callback = _onReachFinishLine) callback();
}

void PlayerController::OnCollideWithJumpBooster(float height) {
    // Only the first of several overlapping boosts saves the speed. From 1.5 the bonus becomes
    // 2.25, and a second booster within the half second gives 2.25 again, not 3.375.
    if (!boostEnd_.IsRunning()) _saveCurrentBoostSpeed = _bonusSpeed;
    // Without this the earlier timer would cut the new boost short.
    boostEnd_.Stop();
    DoJump(height);
    _bonusSpeed = _saveCurrentBoostSpeed * kBoostFactor;
    boostEnd_ = Timer::Schedule(this, kBoostSeconds, [this] { _bonusSpeed = _saveCurrentBoostSpeed; });
}

void PlayerController::CompleteRunning(Vec3 position) {
    SetPosition(position);
    // One unit behind the player and facing the same way: a player at (0, 0, 10) facing along +z
    // gets the follower at (0, 0, 9).
    Follower().SetTransform(position - Owner().Forward(), Owner().Rotation());
    Follower().adjustedSpeed = 1;
    Follower().SetActive(true);
}

void PlayerController::StartFishingMode(Vec3 /*position*/, Quat rotation) {
    SetRotation(rotation, kFishingTurnSeconds);
    // Dismount instead of Ride keeps the recorded vehicle and its speed while the mount is hidden.
    Dismount();
    playerAnimator->OnFishingMode(true);
    rod->SetActive(true);
    _bonusSpeed = 1;
}

void PlayerController::EndFishingMode() {
    playerAnimator->OnFishingMode(false);
    playerAnimator->OnRunMode(false);
    rod->SetActive(false);
    _bonusSpeed = 1;
    SetPosition(Owner().Position(), kFishingTurnSeconds);
}

void PlayerController::StartFishing() {
    playerAnimator->OnStartFishing(true);
    fishingRodController->BeginAction();
}

void PlayerController::EndFishing() {
    playerAnimator->OnStartFishing(false);
}

void PlayerController::UpdateFishing() {
    // Goes through the joystick's path, so a scripted walk is not stopped.
    UpdateInput(kZero);
}

void PlayerController::PullFishing() {
    if (!fishingRodController || !fishingRodController->CanPull()) return;
    // False means the pull did not end the session: only the clip plays, and the player can pull
    // again. True closes both the animation and the rod's action.
    if (!fishingRodController->Pull()) return playerAnimator->OnFishingPull();
    EndFishing();
    fishingRodController->EndAction();
}

void PlayerController::StartDiggingMode() {
    playerAnimator->OnDigging(true);
}

void PlayerController::StepInPit() {
    if (!getInput) inputDirection = kZero;
    const bool moving = Normalized(inputDirection) != kZero;
    // Walking breaks off the digging clip, which StartDiggingMode has to start again.
    if (moving) playerAnimator->OnDigging(false);
    // While the player is held, isMoving keeps its last value, although the input was zeroed
    // above.
    if (getInput) diggingControllerForPlayer->isMoving = moving;
    SetCapsuleEnabled(getInput);
}

}  // namespace wt

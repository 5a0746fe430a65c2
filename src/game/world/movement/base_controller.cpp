/*
 * Moves a character in two stages that share the speed fields. Update works out the horizontal and
 * vertical speeds from the input, and FixedUpdate turns them into a rotation and a move of the
 * capsule. Placements go round both: they set the transform directly while the capsule is off, and
 * FixedUpdate does nothing during that time.
 */
#include "game/world/movement/base_controller.h"

#include "engine/physics/character_controller.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/movement/player_animator.h"
#include "game/world/movement/speed_job.h"

namespace wt {
namespace {

constexpr float kInputDeadZone = 0.1f;

float WorldSpeed() {
    return GameplayManager::CheckIfExist() ? GameplayManager::Instance()->worldSpeed : 1;
}

}  // namespace

void BaseController::Awake() {
    if (!characterController) characterController = Owner().TryGet<CharacterController>();
    playerAnimator = Owner().FindInChildren<PlayerAnimator>(Search::All);
    if (playerAnimator) playerAnimator->Init(false);
    _isUsedGravity = true;
}

void BaseController::OnDisable() {
    // Without this, the old direction would still be there when the character is enabled again,
    // and it would walk off by itself.
    SetInputDirection(kZero);
}

void BaseController::SetInputDirection(Vec3 inputDir) {
    inputDirection = IsActive() ? inputDir : kZero;
}

bool BaseController::IsGrounded() const {
    return characterController && characterController->IsGrounded();
}

void BaseController::DoJump(float jumpHeight) {
    // The launch speed that just reaches the height: with Gravity 20 and a height of 2.5, the root
    // of 100 gives 10 units a second. It replaces the current vertical speed and does not ask
    // whether the character is grounded.
    _verticalSpeed = std::sqrt(2 * jumpHeight * Gravity);
}

void BaseController::SetCapsuleEnabled(bool enabled) {
    // Repeats the lookup of Awake, so that a placement also works before Awake has run.
    if (!characterController) characterController = Owner().TryGet<CharacterController>();
    if (characterController) characterController->SetEnabled(enabled);
}

void BaseController::SetHorizontalSpeed(float targetHorizontalSpeed, float horizontalSpeed) {
    _targetHorizontalSpeed = targetHorizontalSpeed;
    _horizontalSpeed = horizontalSpeed;
}

SpeedJobsData BaseController::GetSpeedJobData() const {
    return {.input = inputDirection,
            .horizontalSpeed = _horizontalSpeed,
            .targetHorizontalSpeed = _targetHorizontalSpeed,
            .speed = speed,
            .acceleration = acceleration,
            .decceleration = decceleration,
            .isUseGravity = _isUsedGravity,
            .isGrounded = IsGrounded(),
            .verticalSpeed = _verticalSpeed,
            .groundSpeed = GroundedGravity,
            .maxVerticalSpeed = MaxFallSpeed,
            .gravitySpeed = Gravity};
}

void BaseController::Update() {
    if (isBattleTower) return;
    SpeedJobsData speeds = GetSpeedJobData();
    speeds.Advance(Time::Delta());
    // Advance changes only the local copy, so its results must be written back for the next frame
    // to start from.
    SetHorizontalSpeed(speeds.targetHorizontalSpeed, speeds.horizontalSpeed);
    _verticalSpeed = speeds.verticalSpeed;

    // A capsule that is off still remembers its last move, which would leave the legs walking.
    const bool moves = characterController && characterController->IsEnabled() && speed > 0;
    // A share of full speed: 1.5 units a second at a `speed` of 3 gives 0.5. The test of `speed`
    // above also keeps the division from meeting zero.
    if (playerAnimator)
        playerAnimator->UpdateMovement(moves ? glm::length(characterController->Velocity()) / speed : 0);
}

void BaseController::FixedUpdate() {
    if (!characterController || !characterController->IsEnabled()) return;
    Vec3 motion = kUp * _verticalSpeed;
    // Inside the dead zone there is neither turning nor sideways motion, whatever
    // `_horizontalSpeed` still holds, but the vertical part is applied.
    if (glm::length(inputDirection) > kInputDeadZone) {
        // Leaves the vertical speed alone, so a character held by a bonus of 0 still falls. With
        // all three factors at 1, a horizontal speed of 3 becomes 5.25 through `_vehicleSpeed`,
        // and a 0.02 second step turns at most 50 degrees.
        const float pace = _bonusSpeed * adjustedSpeed * WorldSpeed();
        const float turn = rotateSpeed * pace * Time::Delta();
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(inputDirection), turn));
        motion += Normalized(inputDirection) * (_horizontalSpeed * pace * _vehicleSpeed);
    }
    characterController->Move(motion * Time::Delta());
}

void BaseController::SetTransform(Vec3 pos, Quat rot) {
    // Set on the owner, not through SetRotation, which would leave the capsule off until the tween
    // step. This way both parts are done on return.
    Owner().SetRotation(rot);
    SetPosition(pos);
}

void BaseController::SetPosition(Vec3 pos, float mtime, Action onComplete) {
    if (mtime > 0) return EndPlacementWith(Tweens::Move(this, pos, mtime), std::move(onComplete));
    SetCapsuleEnabled(false);
    Owner().SetPosition(pos);
    // Back on before the callback, so a callback that switches the capsule off has the last word.
    SetCapsuleEnabled(true);
    if (onComplete) onComplete();
}

void BaseController::SetRotation(Quat rot, float mtime, Action onComplete) {
    if (mtime <= 0) Owner().SetRotation(rot);
    // Runs for a time of zero too, so the capsule is still off when this returns.
    EndPlacementWith(Tweens::Rotate(this, rot, mtime), std::move(onComplete));
}

void BaseController::SetRotation(Vec3 eulerAngle, float mtime, Action onComplete) {
    SetRotation(Euler(eulerAngle), mtime, std::move(onComplete));
}

void BaseController::EndPlacementWith(const Tween& tween, Action onComplete) {
    SetCapsuleEnabled(false);
    tween.OnComplete([this, onComplete = std::move(onComplete)] {
        SetCapsuleEnabled(true);
        if (onComplete) onComplete();
    });
}

// Shifts the transform and not the capsule, which is why nothing stops it. It has no dead zone, so
// the caller must pass a `dir` that really points somewhere.
void BaseController::Move(Vec3 dir, float moveSpeed, float turnSpeed) {
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(dir), turnSpeed * Time::Delta()));
    Owner().Translate(Normalized(dir) * (moveSpeed * Time::Delta()));
}

}  // namespace wt

#pragma once

#include "engine/engine.h"
#include "game/world/movement/capabilities.h"

namespace wt {

class CharacterController;
class PlayerAnimator;
struct SpeedJobsData;

/// Anything that walks. It sits beside a `CharacterController`, with a `PlayerAnimator` on a child.
class BaseController : public Component {
public:
    int Id = 0;
    float acceleration = 0;  ///< Units a second squared. A template must set both.
    float decceleration = 0;
    float speed = 3;           ///< Units a second, at full input.
    float rotateSpeed = 2500;  ///< Degrees a second.
    float adjustedSpeed = 1;   ///< A factor on moving and turning, with which a follower catches up.
    float Gravity = 20;
    float GroundedGravity = 5;  ///< The downward speed that keeps it on the ground.
    float MaxFallSpeed = 40;
    bool isBattleTower = false;  ///< The tower fight moves it with `Move`; its speeds rest meanwhile.

    Ref<CharacterController> characterController;
    Ref<PlayerAnimator> playerAnimator;

    Vec3 inputDirection{0};
    float _bonusSpeed = 1;        ///< A factor on moving and turning; 0 holds it still.
    float _vehicleSpeed = 1.75f;  ///< A factor on moving alone.

    /// An inactive character takes zero.
    void SetInputDirection(Vec3 inputDir);
    virtual void SetBonusSpeed(float bonusSpeed) { _bonusSpeed = bonusSpeed; }
    /// Held still, as in a meeting or a scene that the game plays.
    bool IsHeld() const { return _bonusSpeed == 0; }
    void SetUseGravity(bool isUsedGravity) { _isUsedGravity = isUsedGravity; }
    bool IsGrounded() const;
    void DoJump(float jumpHeight);
    /// Switches the capsule. While it is off, nothing pushes, stops or notices the character.
    void SetCapsuleEnabled(bool enabled);

    void SetHorizontalSpeed(float targetHorizontalSpeed, float horizontalSpeed);
    void SetVerticalSpeed(float verticalSpeed) { _verticalSpeed = verticalSpeed; }
    SpeedJobsData GetSpeedJobData() const;

    // Placements. Each has the capsule off while it runs, and leaves it on.

    void SetTransform(Vec3 pos, Quat rot);
    /// With no time, it is there and `onComplete` has run when this returns.
    void SetPosition(Vec3 pos, float mtime = 0, Action onComplete = {});
    /// With no time it turns at once, but still ends in the frame's tween step.
    void SetRotation(Quat rot, float mtime = 0, Action onComplete = {});
    void SetRotation(Vec3 eulerAngle, float mtime = 0, Action onComplete = {});
    /// Moves and turns for one frame, through anything.
    void Move(Vec3 dir, float moveSpeed, float turnSpeed);

protected:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

    bool _isUsedGravity = true;
    float _targetHorizontalSpeed = 0;
    float _horizontalSpeed = 0;
    float _verticalSpeed = 0;

private:
    void EndPlacementWith(const Tween& tween, Action onComplete);
};

}  // namespace wt

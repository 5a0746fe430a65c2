#pragma once

#include "engine/core/lifetime/signal.h"
#include "engine/physics/collider.h"

namespace wt {

/// An upright capsule that moves by sliding along what it meets. By default it stands on its object's origin.
/// Moves made in the fixed step are drawn smoothly.
class CharacterController : public CapsuleCollider {
public:
    explicit CharacterController(float radius = 0.2f, float height = 0.9f)
        : CapsuleCollider(radius, height, kUp * (height / 2)) {}

    float stepOffset = 0.3f;  ///< The highest ledge that it walks up.
    float slopeLimit = 45;    ///< Degrees.
    /// Raised after a move for each solid that stopped it, with the surface's normal.
    Signal<Collider&, Vec3> onHit;

    /// Does nothing while it is switched off.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded_; }
    /// Of the last move.
    Vec3 Velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 velocity_{0};
};

}  // namespace wt

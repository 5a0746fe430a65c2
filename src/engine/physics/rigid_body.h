#pragma once

#include "engine/scene/object.h"

namespace wt {

/// Lets its object's collider fall and tumble among the solid ones: for debris. Switch it off to hold it still.
class RigidBody : public Component {
public:
    float mass = 1;
    float bounciness = 0.3f;
    Vec3 velocity{0};
    Vec3 spin{0};  ///< Radians a second.

    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt

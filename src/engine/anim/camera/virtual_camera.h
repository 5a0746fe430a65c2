#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace wt {

/// Where a camera stands and how wide it sees.
struct CameraShot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 40;
};

/// A smooth random shake. At an amplitude gain of 0 there is none.
struct CameraNoise {
    float amplitudeGain = 0;
    float frequencyGain = 1;
    float distance = 0.004f;  ///< Units that the camera strays for each unit of amplitude gain.
    float degrees = 0.04f;    ///< The same for its turn.
};

/// A point of view that a `CameraDirector` can show: the enabled one of highest priority, or else the one enabled last.
/// Without targets it is simply its owner's pose, so tweens and clips can move it.
class VirtualCamera : public Component {
public:
    int priority = 0;
    int channel = 0;  ///< Only a director of the same channel shows it. An additive scene takes one of its own.
    float fieldOfView = 40;

    Ref<Object> follow;
    Vec3 followOffset{0};          ///< Along the world's axes.
    bool turnsWithTarget = false;  ///< The offset turns with the followed object's heading.
    float followDamping = 0;       ///< Seconds to make up most of a move.

    Ref<Object> lookAt;
    Vec3 lookAtOffset{0};
    float lookAtDamping = 0;  ///< Seconds. Equal dampings on one target keep the view from swinging.

    CameraNoise noise;

    /// Skips the damping once, as after a teleport. Becoming enabled does the same.
    void Snap() { tracking_ = false; }
    /// Moves the owner after its targets, once a frame, and gives the shot with its shake.
    CameraShot UpdateShot();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);

    Vec3 followed_{0};
    Vec3 watched_{0};
    float noiseTime_ = 0;
    std::int64_t trackedFrame_ = -1;
    bool tracking_ = false;
};

}  // namespace wt

#pragma once

#include <cstdint>

#include "engine/engine.h"

namespace wt {

class LineRenderer;

/// The tip of the rope.
class Hook : public Component {
public:
    Ref<Object> target;             ///< The pole that the throw under way has caught.
    std::uint32_t collideWith = 0;  ///< The layers that it can catch.
};

/// A rope from its object to its hook.
class GrapplingRope : public Component {
public:
    static const Template<GrapplingRope>& Prefab();

    int resolution = 32;  ///< Points.
    int waveCount = 3;
    int wobbleCount = 2;
    float waveSize = 0.22f;
    float animSpeed = 3;  ///< Throws a second.
    Ease moveCurve = Ease::OutCubic;
    Ref<LineRenderer> lineRenderer;
    Ref<Hook> hook;

    /// Snakes out to the point, and straightens.
    Routine AnimateRope(Vec3 targetPos);
    /// Lays it `percent` (0..1) of the way.
    void SetPoints(Vec3 targetPos, float percent);
    /// Pulls it taut to the hooked pole.
    void UpdateRopePosition();
    void HookSuccess();
    /// Reels the hook in from `startPos`; `callBack` runs at half time.
    void PullBack(Vec3 startPos, float duration, Action callBack);
    /// Degrees, in the x-y plane.
    float LookAtAngle(Vec3 target) const;

private:
    void PullTautTo(Vec3 tip);
    void PlaceHook(Vec3 position, Vec3 towards);
};

}  // namespace wt

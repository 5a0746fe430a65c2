#pragma once

#include <deque>
#include <functional>

#include "engine/engine.h"

// The puzzle's own animation: queues of timed segments that a new order can replace in mid-flight.
namespace wt::ballsort {

struct OwnAnimationFormular {
    enum : int {
        EASE_NONE,
        EASE_OUTELASTIC,
        EASE_OUTBACK,
        EASE_OUTBOUNCE,
        EASE_INOUTBACK,
        EASE_OUTCUBIC,
        EASE_INCUBIC,
        EASE_INQUINT
    };

    /// The eased progress at `t` in 0..1. An unknown ease is linear.
    static float ft(float t, int ease);
};

struct AnimInfo {
    enum Type { TYPE_MOVE = 1, TYPE_ROTATE, TYPE_SCALE };
    using Curve = std::function<float(float progress)>;

    Type type = TYPE_MOVE;
    bool isBy = false;
    Vec3 startValue{0}, endValue{0}, byValue{0};
    float totalTime = 0, currentTime = 0;  ///< Scaled seconds.
    int easeType = OwnAnimationFormular::EASE_NONE;
    Curve curve;  ///< Multiplies a move's height.
};

/// Plays a queue of segments on its object's world position, world angles or local scale.
class SegmentQueue : public Component {
public:
    /// Also forgets the end action.
    void stopAll();
    /// Runs each time the queue runs empty.
    void setEndAction(Action action) { endAction_ = std::move(action); }
    /// Makes the first segment start from where the object is now.
    void updatePos2Current();

protected:
    explicit SegmentQueue(AnimInfo::Type type) : type_(type) {}

    void clear() { queue_.clear(); }
    AnimInfo& append(Vec3 amount, bool isBy, float seconds, int ease);

private:
    void Update() override;
    Vec3 value() const;
    void apply(Vec3 now);

    AnimInfo::Type type_;
    std::deque<AnimInfo> queue_;
    Action endAction_;
};

// In each of these a `then...` call appends a segment, and the others replace the queue.

class MoveComponent : public SegmentQueue {
public:
    MoveComponent() : SegmentQueue(AnimInfo::TYPE_MOVE) {}

    MoveComponent& moveTo(Vec3 to, float seconds, int ease = 0) { return clear(), thenMoveTo(to, seconds, ease); }
    MoveComponent& moveTo(Vec3 to, float seconds, AnimInfo::Curve curve);
    MoveComponent& thenMoveTo(Vec3 to, float seconds, int ease = 0) { return append(to, false, seconds, ease), *this; }
};

class RotateComponent : public SegmentQueue {
public:
    RotateComponent() : SegmentQueue(AnimInfo::TYPE_ROTATE) {}

    auto& thenRotateTo(Vec3 to, float seconds, int ease = 0) { return append(to, false, seconds, ease), *this; }
    auto& thenRotateBy(Vec3 by, float seconds, int ease = 0) { return append(by, true, seconds, ease), *this; }
    auto& rotateTo(Vec3 to, float seconds, int ease = 0) { return clear(), thenRotateTo(to, seconds, ease); }
    auto& rotateBy(Vec3 by, float seconds, int ease = 0) { return clear(), thenRotateBy(by, seconds, ease); }
};

class ScaleComponent : public SegmentQueue {
public:
    ScaleComponent() : SegmentQueue(AnimInfo::TYPE_SCALE) {}

    auto& thenScaleTo(Vec3 to, float seconds, int ease = 0) { return append(to, false, seconds, ease), *this; }
    auto& thenScaleBy(Vec3 by, float seconds, int ease = 0) { return append(by, true, seconds, ease), *this; }
    auto& scaleTo(Vec3 to, float seconds, int ease = 0) { return clear(), thenScaleTo(to, seconds, ease); }
    auto& scaleBy(Vec3 by, float seconds, int ease = 0) { return clear(), thenScaleBy(by, seconds, ease); }
};

class BaseClass : public Component {
public:
    /// After scaled seconds, unless the object is switched off first.
    void doSmthAfter(float seconds, Action action);
};

}  // namespace wt::ballsort

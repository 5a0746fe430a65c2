/*
 * Builds the ready-made tweens for poses, shakes, sequences and timed callbacks. The pose makers
 * pair a getter and setter of an object with a shape function, and register the result with the
 * runner through Custom. Nothing is applied at the call: the start value is read when the tween
 * first plays, so chained tweens pick up where earlier ones left the object. The runner owns the
 * state, and callers get a weak handle to it.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/core/run/runtime.h"
#include "engine/math/random.h"
#include "engine/tween/tween_state.h"

namespace wt::Tweens {
namespace {

/// One vector of an object's pose.
struct Channel {
    // Member function pointers let one shape serve world and local poses alike. The getter and
    // setter must use the same space and units.
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Channel kPosition{&Object::Position, &Object::SetPosition};
constexpr Channel kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Channel kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Channel kAngles{&Object::EulerAngles, &Object::SetEulerAngles};
constexpr Channel kLocalAngles{&Object::LocalEuler, &Object::SetLocalEuler};

detail::TweenRunner& Runner() {
    return Runtime::Get<detail::TweenRunner>();
}

/// Sets the channel to `shape(start value, progress)`.
template <class Shape>
Tween Drive(ObjectArg object, Channel channel, float seconds, Shape shape) {
    // A raw pointer is enough because the object is also the tween's target, whose liveness is
    // tested before a step is applied.
    Object* target = &*object;
    return Custom(target, seconds, [=]() -> Applier {
        // The init-capture runs when begin is called, which fixes the start value for all loops.
        return [=, from = (target->*channel.get)()](float t) { (target->*channel.set)(shape(from, t)); };
    });
}

Tween Straight(ObjectArg object, Channel channel, Vec3 to, float seconds) {
    // Returns the goal itself at 1, so that rounding in the interpolation cannot leave the object
    // slightly off.
    return Drive(object, channel, seconds,
                 [=](Vec3 from, float t) { return t == 1 ? to : LerpUnclamped(from, to, t); });
}

Tween AlongAxis(ObjectArg object, Channel channel, Axis axis, float to, float seconds) {
    return Drive(object, channel, seconds, [=, target = &*object, i = static_cast<int>(axis)](Vec3 from, float t) {
        // Reads the pose afresh at each step and replaces one component, so tweens on different
        // axes can run together.
        Vec3 value = (target->*channel.get)();
        value[i] = t == 1 ? to : LerpUnclamped(from[i], to, t);
        return value;
    });
}

Tween Turning(ObjectArg object, Channel channel, Vec3 to, float seconds, Turn turn) {
    // Plain interpolation from 350 to 10 degrees sweeps back through 340 degrees. The shortest
    // form below adds angle differences to the start instead, so it may end on another number for
    // the same heading.
    if (turn == Turn::Beyond360) return Straight(object, channel, to, seconds);
    return Drive(object, channel, seconds, [=](Vec3 from, float t) {
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)) * t;
    });
}

Tween TurningTo(ObjectArg object, float seconds, const std::function<Quat()>& goal) {
    Object* target = &*object;
    return Custom(target, seconds, [=]() -> Applier {
        // The goal is worked out together with the start rotation, at the first step. LookAt
        // therefore aims from where the object is then, not where it was at the call.
        return [=, from = target->Rotation(), to = goal()](float t) { target->SetRotation(glm::slerp(from, to, t)); };
    });
}

Tween Hopping(ObjectArg object, Channel channel, Vec3 to, float height, int hops, float seconds) {
    const auto arc = [=](Vec3 from, float t) {
        // Position within the current hop, 0 to 1. With two hops, t = 0.25 gives 0.5, where 4 *
        // 0.5 * 0.5 = 1 lifts by the full height. A hop count below 1 is treated as 1.
        const float hop = Repeat(t * static_cast<float>(std::max(hops, 1)), 1);
        return t == 1 ? to : LerpUnclamped(from, to, t) + kUp * (4 * height * hop * (1 - hop));
    };
    // Replaces the out-quad default, which would make the first hops quicker than the last.
    return Drive(object, channel, seconds, arc).Ease(Ease::Linear);
}

Tween Trembling(ObjectArg object, Channel channel, float seconds, Vec3 strength, int rate) {
    const int swings = std::max(2, RoundToInt(seconds * static_cast<float>(rate)));
    // The first and last offsets stay zero, so the shake starts and ends at the start value. For
    // 0.5 s at rate 10 there are 5 swings and 6 offsets, the inner four scaled by 1, 0.8, 0.6 and
    // 0.4. They are drawn at the call, so every loop repeats the same shake.
    std::vector<Vec3> offsets(swings + 1, kZero);
    for (int i = 1; i < swings; ++i) {
        offsets[i] = Runtime::Get<RandomStream>().OnUnitSphere() * strength * (1 - static_cast<float>(i - 1) / swings);
    }
    const auto tremble = [=](Vec3 from, float t) {
        // Clamped because a custom ease may overshoot, which would index outside the offsets.
        const float place = Clamp01(t) * static_cast<float>(swings);
        // At t = 1 place equals swings; holding i one lower keeps i + 1 in range and lands on the
        // final zero.
        const int i = std::min(static_cast<int>(place), swings - 1);
        return from + Lerp(offsets[i], offsets[i + 1], place - static_cast<float>(i));
    };
    return Drive(object, channel, seconds, tremble).Ease(Ease::Linear);
}

}  // namespace

Tween Custom(const Ref<Tracked>& target, float seconds, std::function<Applier()> begin) {
    // The runner steps tweens in a later pass, so begin can still be set after the state is added.
    const auto state = Runner().Add(target, seconds);
    state->begin = std::move(begin);
    return Tween(state);
}

Tween Move(ObjectArg object, Vec3 to, float seconds) {
    return Straight(object, kPosition, to, seconds);
}

Tween MoveLocal(ObjectArg object, Vec3 to, float seconds) {
    return Straight(object, kLocalPosition, to, seconds);
}

Tween Move(ObjectArg object, Axis axis, float to, float seconds) {
    return AlongAxis(object, kPosition, axis, to, seconds);
}

Tween MoveLocal(ObjectArg object, Axis axis, float to, float seconds) {
    return AlongAxis(object, kLocalPosition, axis, to, seconds);
}

Tween Scale(ObjectArg object, Vec3 to, float seconds) {
    return Straight(object, kScale, to, seconds);
}

Tween Scale(ObjectArg object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Scale(ObjectArg object, Axis axis, float to, float seconds) {
    return AlongAxis(object, kScale, axis, to, seconds);
}

Tween Rotate(ObjectArg object, Vec3 toDegrees, float seconds, Turn turn) {
    return Turning(object, kAngles, toDegrees, seconds, turn);
}

Tween RotateLocal(ObjectArg object, Vec3 toDegrees, float seconds, Turn turn) {
    return Turning(object, kLocalAngles, toDegrees, seconds, turn);
}

Tween Rotate(ObjectArg object, Quat to, float seconds) {
    return TurningTo(object, seconds, [to] { return to; });
}

Tween LookAt(ObjectArg object, Vec3 point, float seconds, bool upright) {
    return TurningTo(object, seconds, [=, target = &*object] {
        const Vec3 offset = point - target->Position();
        const Vec3 direction = Normalized(upright ? Flat(offset) : offset);
        // With no direction to face, as when the point is the object's own position, the goal is
        // the current rotation.
        return direction == kZero ? target->Rotation() : LookRotation(direction);
    });
}

Tween Jump(ObjectArg object, Vec3 to, float height, int hops, float seconds) {
    return Hopping(object, kPosition, to, height, hops, seconds);
}

Tween JumpLocal(ObjectArg object, Vec3 to, float height, int hops, float seconds) {
    return Hopping(object, kLocalPosition, to, height, hops, seconds);
}

Tween Shake(ObjectArg object, float seconds, Vec3 strength, int rate) {
    // Works in local space, so the object can tremble while its parent moves.
    return Trembling(object, kLocalPosition, seconds, strength, rate);
}

Tween ShakeRotation(ObjectArg object, float seconds, Vec3 degrees, int rate) {
    return Trembling(object, kLocalAngles, seconds, degrees, rate);
}

Tween ShakeScale(ObjectArg object, float seconds, Vec3 strength, int rate) {
    return Trembling(object, kScale, seconds, strength, rate);
}

Tween PunchScale(ObjectArg object, float amount, float seconds) {
    // Three half-waves under a falling envelope whose first peak is `amount`.
    const auto spring = [=](Vec3 from, float t) {
        // The amount is added equally to all three axes, not multiplied in. At t = 1/6 the sine is
        // 1 and the envelope 25/36, so 1.4 brings the swell to about 0.97 of the amount. The
        // squared envelope is zero at the end, which restores the start scale.
        return from + Vec3(1.4f * amount * std::sin(3 * kPi * t) * (1 - t) * (1 - t));
    };
    return Drive(object, kScale, seconds, spring).Ease(Ease::Linear);
}

Tween Sequence(const Ref<Tracked>& target) {
    // Starts with no length and grows as steps are adopted. Linear easing makes steps play at the
    // times they were placed.
    return Tween(Runner().Add(target, 0)).Ease(Ease::Linear);
}

Tween After(const Ref<Tracked>& target, float seconds, Action callback) {
    // Has no applier, just a completion callback. With zero seconds it fires on the runner's next
    // pass, even while scaled time stands still.
    return Tween(Runner().Add(target, seconds)).OnComplete(std::move(callback));
}

void Kill(const Ref<Tracked>& target, bool complete) {
    // Walks a snapshot, so callbacks run by completing may start tweens without disturbing the
    // loop; new ones on this target survive. Steps inside a sequence are not found here, nor is
    // anything for a null target.
    for (const auto& state : Runner().TweensOf(target)) Tween(state).Kill(complete);
}

bool IsTweening(const Ref<Tracked>& target) {
    // Paused and delayed tweens count as well.
    return !Runner().TweensOf(target).empty();
}

}  // namespace wt::Tweens

#pragma once

#include <functional>
#include <type_traits>

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

/// Starts tweens. Each reads its start value at its first step, and has the thing it changes as its target:
/// the object for a pose, the component for a field.
namespace wt::Tweens {

/// Applies eased progress: 0 at the start, 1 at the end, beyond for overshoot and incremental loops.
using Applier = std::function<void(float progress)>;

/// The general form: `begin` runs at the first step, reads what it needs, and returns the applier.
Tween Custom(const Ref<Tracked>& target, float seconds, std::function<Applier()> begin);

/// Feeds `set` the values from `from` to `to`.
template <class T, class Setter>
Tween Value(const Ref<Tracked>& target, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    return Custom(target, seconds, [=]() -> Applier {
        return [=](float t) {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(from + static_cast<T>((static_cast<double>(to) - from) * t)));
            } else {
                set(t == 1 ? to : LerpUnclamped(from, to, t));
            }
        };
    });
}

/// Moves a field: `Tweens::Value(bulb, &Light::intensity, 1.0f, 0.2f)`.
template <class Handle, class Owner, class T>
Tween Value(const Handle& handle, T Owner::*field, std::type_identity_t<T> to, float seconds) {
    auto* owner = &*handle;
    return Custom(owner, seconds, [=]() -> Applier {
        return [=, from = owner->*field](float t) { owner->*field = t == 1 ? to : LerpUnclamped(from, to, t); };
    });
}

/// Moves the `color` field of a component, given by handle or pointer.
template <class Handle>
Tween Tint(const Handle& handle, Color to, float seconds) {
    return Value(handle, &std::remove_reference_t<decltype(*handle)>::color, to, seconds);
}

/// Moves the `alpha` field of a component, or else the alpha of its `color`.
template <class Handle>
Tween Fade(const Handle& handle, float to, float seconds) {
    auto* owner = &*handle;
    float* alpha = nullptr;
    if constexpr (requires { owner->alpha; }) {
        alpha = &owner->alpha;
    } else {
        alpha = &owner->color.a;
    }
    return Custom(owner, seconds, [=]() -> Applier {
        return [=, from = *alpha](float t) { *alpha = t == 1 ? to : LerpUnclamped(from, to, t); };
    });
}

enum class Axis { X, Y, Z };

Tween Move(ObjectArg object, Vec3 to, float seconds);
Tween MoveLocal(ObjectArg object, Vec3 to, float seconds);
/// Along one axis, leaving the others alone.
Tween Move(ObjectArg object, Axis axis, float to, float seconds);
Tween MoveLocal(ObjectArg object, Axis axis, float to, float seconds);

Tween Scale(ObjectArg object, Vec3 to, float seconds);
Tween Scale(ObjectArg object, float to, float seconds);
Tween Scale(ObjectArg object, Axis axis, float to, float seconds);

enum class Turn {
    Shortest,
    Beyond360,  ///< Through every degree between the angles, however many turns that is.
};

Tween Rotate(ObjectArg object, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(ObjectArg object, Vec3 toDegrees, float seconds, Turn turn = Turn::Shortest);
Tween Rotate(ObjectArg object, Quat to, float seconds);
/// Turns to face a world point; `upright` turns about y only.
Tween LookAt(ObjectArg object, Vec3 point, float seconds, bool upright = false);

/// Travels to a world point in `hops` arcs, each `height` above the straight line. Linear unless eased.
Tween Jump(ObjectArg object, Vec3 to, float height, int hops, float seconds);
Tween JumpLocal(ObjectArg object, Vec3 to, float height, int hops, float seconds);

/// Trembles by up to `strength` on each axis, `rate` times a second, fading out and ending where it began.
Tween Shake(ObjectArg object, float seconds, Vec3 strength, int rate = 10);
Tween ShakeRotation(ObjectArg object, float seconds, Vec3 degrees, int rate = 10);
Tween ShakeScale(ObjectArg object, float seconds, Vec3 strength, int rate = 10);
/// Swells by `amount` and springs back.
Tween PunchScale(ObjectArg object, float amount, float seconds);

/// An empty sequence; fill it before the frame's tweens step.
Tween Sequence(const Ref<Tracked>& target = nullptr);
/// Calls back after a while, even if the target is inactive by then.
Tween After(const Ref<Tracked>& target, float seconds, Action callback);

/// Kills every tween of that target. Pose tweens have the object as their target: pass `Owner()`, not `this`.
void Kill(const Ref<Tracked>& target, bool complete = false);
bool IsTweening(const Ref<Tracked>& target);

}  // namespace wt::Tweens

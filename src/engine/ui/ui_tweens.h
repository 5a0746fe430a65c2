#pragma once

#include "engine/tween/tweens.h"

/// Tweens of an object's `ui::Rect`. Their target is the object.
namespace wt::Tweens {

Tween MoveAnchored(ObjectArg object, Vec2 to, float seconds);
Tween MoveAnchored(ObjectArg object, Axis axis, float to, float seconds);
Tween Resize(ObjectArg object, Vec2 to, float seconds);

}  // namespace wt::Tweens

#pragma once

#include "engine/core/lifetime/signal.h"
#include "engine/scene/component.h"

namespace wt::Timer {

using Task = Action;

/// Runs `task` after a delay in scaled or real seconds, unless the owner's object is deactivated first.
/// A delay of exactly 0 runs it inside the call.
RoutineHandle Schedule(const Ref<Component>& owner, float delaySeconds, Task task, bool realTime = false);

}  // namespace wt::Timer

/*
 * Runs a task inside the call when the delay is 0, giving back an empty handle, and otherwise as a
 * routine that the owner's component starts and carries.
 */
#include "game/core/time/timer.h"

namespace wt::Timer {
namespace {

Routine IERunLater(float delaySeconds, Task task, bool realTime) {
    if (realTime) {
        co_await RealSeconds(delaySeconds);
    } else {
        co_await Seconds(delaySeconds);
    }
    task();
}

}  // namespace

RoutineHandle Schedule(const Ref<Component>& owner, float delaySeconds, Task task, bool realTime) {
    if (delaySeconds != 0) return owner->StartRoutine(IERunLater(delaySeconds, std::move(task), realTime));
    task();
    return {};
}

}  // namespace wt::Timer

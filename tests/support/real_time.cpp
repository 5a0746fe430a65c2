/*
 * Runs the runtime on the calling thread until a condition holds, with a steady clock that changes
 * to the system time cannot disturb.
 */
#include "support/real_time.h"

#include <chrono>
#include <thread>

#include "engine/core/run/runtime.h"

namespace wt {

bool StepUntil(Runtime& runtime, const std::function<bool()>& done, double realSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(realSeconds));
    // The condition is asked before the deadline, so one that already holds succeeds without a
    // step, even with zero seconds.
    while (!done()) {
        if (Clock::now() >= end) return false;
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace wt

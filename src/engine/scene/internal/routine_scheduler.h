#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace wt {

/// A started routine, with the chain of routines that it awaits, and what the innermost one waits for.
struct detail::RunningRoutine {
    explicit RunningRoutine(Routine outermost);

    std::exception_ptr Failure() const;
    bool Returned() const;

    Routine routine;
    std::coroutine_handle<> waiter;
    Wait::Kind kind = Wait::Kind::NextFrame;
    double secondsLeft = 0;
    std::function<bool()> condition;
    std::int64_t waitFrame = 0;
    bool counted = false;  ///< The wait has been through a count-down, and so has lasted a frame.
    bool ended = false;
};

/// Resumes routines in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);

    /// The routine that is executing.
    detail::RunningRoutine& Current() const { return *current_; }

    /// Takes this frame's time off the timed waits. Runs just before tweens step, so both count alike.
    void CountDown();
    void ResumeDue();
    void ResumeWaitersOf(Wait::Kind kind);
    void Clear();

private:
    void Resume(detail::RunningRoutine& routine);

    std::vector<std::shared_ptr<detail::RunningRoutine>> routines_;
    detail::RunningRoutine* current_ = nullptr;
};

}  // namespace wt

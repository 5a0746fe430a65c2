/*
 * Runs coroutines cooperatively: a started one executes at once up to its first wait, then sits in
 * a list until a pass finds its wait over. CountDown charges the frame's time to the timed waits,
 * and ResumeDue picks those that have run out and drops the routines that have ended. The list
 * owns the running state, while components hold weak references, through which StopAll reaches
 * their routines.
 */
#include "engine/scene/internal/routine_scheduler.h"

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/time.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

using detail::RunningRoutine;

/// Forgives the rounding of summed frame times. Smaller than a tween's, which must never end later.
constexpr double kSlackSeconds = 1e-5;

bool ConditionHolds(RunningRoutine& routine) {
    try {
        return routine.condition();
    } catch (...) {
        Log::CurrentException("routine condition");
        // A condition that throws ends its routine, or it could throw again at every check.
        routine.ended = true;
        return false;
    }
}

bool IsDue(RunningRoutine& routine) {
    switch (routine.kind) {
        case Wait::Kind::Seconds:
        // A wait that began after this frame's count-down is not counted yet, so even a wait of
        // zero seconds lasts until a later count-down.
        case Wait::Kind::RealSeconds: return routine.counted && routine.secondsLeft <= kSlackSeconds;
        case Wait::Kind::NextFrame: return routine.waitFrame < Time::Frame();
        case Wait::Kind::Condition: return ConditionHolds(routine);
        default: return false;
    }
}

}  // namespace

RunningRoutine::RunningRoutine(Routine outermost) : routine(std::move(outermost)), waiter(routine.frame_) {}

std::exception_ptr RunningRoutine::Failure() const {
    return routine.frame_.promise().failure;
}

bool RunningRoutine::Returned() const {
    return routine.frame_.done();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.Owner().IsActiveInHierarchy() || owner.removed_) return {};
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    std::erase_if(owner.routines_, [](const auto& other) { return other.expired(); });
    owner.routines_.push_back(running);
    // Listed before it first runs, so that a routine which it starts in turn comes after it.
    routines_.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(Component& owner) {
    for (const auto& routine : owner.routines_) RoutineHandle(routine).Stop();
    owner.routines_.clear();
}

void RoutineScheduler::CountDown() {
    for (const auto& routine : routines_) {
        routine->counted = true;
        if (routine->kind == Wait::Kind::Seconds) routine->secondsLeft -= Time::Delta();
        if (routine->kind == Wait::Kind::RealSeconds) routine->secondsLeft -= Time::RealDelta();
    }
}

void RoutineScheduler::ResumeDue() {
    // The count is fixed beforehand, so routines started during the pass wait for the next one;
    // indexing survives the growth of the vector.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        // Checking a condition runs outside code that may end the routine, hence the second look
        // at the flag.
        if (!routine.ended && IsDue(routine) && !routine.ended) Resume(routine);
    }
    // Frames are destroyed only once the list is whole again: their locals may start routines.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines_) {
        if (routine->ended) ended.push_back(std::move(routine));
    }
    std::erase(routines_, nullptr);
}

void RoutineScheduler::ResumeWaitersOf(Wait::Kind kind) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& routine = *routines_[i];
        if (!routine.ended && routine.kind == kind) Resume(routine);
    }
}

void RoutineScheduler::Clear() {
    // The member is emptied first, so code run by the frames' destructors meets a valid, empty
    // list.
    std::exchange(routines_, {}).clear();
}

void RoutineScheduler::Resume(RunningRoutine& routine) {
    // A routine can start another while it runs, so the outer one is put back as current
    // afterwards.
    RunningRoutine* outer = std::exchange(current_, &routine);
    routine.waiter.resume();
    current_ = outer;
    if (!routine.Returned()) return;
    routine.ended = true;
    if (routine.Failure()) Log::Guarded("routine", [&] { std::rethrow_exception(routine.Failure()); });
}

}  // namespace wt

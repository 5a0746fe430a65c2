/*
 * Suspends and resumes coroutines. Awaiting a Wait records in the scheduler's current routine
 * which coroutine to resume and on what terms; awaiting a Routine starts it at once and returns to
 * the caller when it finishes. An exception is held in the promise until the awaiting coroutine
 * resumes and rethrows it.
 */
#include "engine/scene/routine.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/scene/internal/routine_scheduler.h"

namespace wt {

Wait::Wait(Kind kind, float seconds, std::function<bool()> condition)
    : kind_(kind), seconds_(seconds), condition_(std::move(condition)) {}

Wait::Wait(Wait&&) noexcept = default;
Wait::~Wait() = default;

bool Wait::await_ready() const {
    // Only a condition that already holds skips suspension. A stopped routine suspends without its
    // condition being called, so it goes no further than this wait.
    return kind_ == Kind::Condition && !Runtime::Get<RoutineScheduler>().Current().ended && condition_();
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    detail::RunningRoutine& routine = Runtime::Get<RoutineScheduler>().Current();
    routine.waiter = waiter;
    routine.kind = kind_;
    routine.secondsLeft = seconds_;
    routine.condition = std::move(condition_);
    routine.waitFrame = Time::Frame();
    routine.counted = false;
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait NextFixedStep() {
    return Wait(Wait::Kind::FixedStep);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

std::coroutine_handle<> Routine::promise_type::Finish::await_suspend(
    std::coroutine_handle<promise_type> self) const noexcept {
    const std::coroutine_handle<> caller = self.promise().caller;
    // The outermost routine has no caller; the no-op handle gives control back to whoever resumed
    // it.
    return caller ? caller : std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    failure = std::current_exception();
}

Routine::~Routine() {
    // The frame stays suspended after its end, so it must be freed here; a moved-from Routine
    // holds null.
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() {
    if (const auto routine = routine_.lock()) routine->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    // The captured copy is weak and keeps nothing alive; an empty handle counts as ended.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace wt

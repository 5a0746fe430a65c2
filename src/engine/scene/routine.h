#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace wt {

class Component;

namespace detail {
struct RunningRoutine;
}

/// What a routine waits for; made by `Seconds`, `NextFrame`, `Until` and their kin.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Condition };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> condition = {});
    Wait(Wait&&) noexcept;
    ~Wait();

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

private:
    Kind kind_;
    float seconds_;
    std::function<bool()> condition_;
};

/// Scaled seconds, and at least a frame. A tween of the same length begun with it has completed by then.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// After drawing, before deferred destruction.
Wait EndOfFrame();
/// After the next physics step.
Wait NextFixedStep();
/// Tested at once and then each frame.
Wait Until(std::function<bool()> condition);

/// A coroutine. It does nothing until it is given to `Component::StartRoutine` or awaited by another routine,
/// which then goes on when it returns. Take arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Finish {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept;
            void await_resume() const noexcept {}
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept;
    /// Passes on an exception that ended the routine.
    void await_resume() const;

private:
    friend struct detail::RunningRoutine;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Names a started routine. `co_await` it to wait until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();
    Wait operator co_await() const;

private:
    std::weak_ptr<detail::RunningRoutine> routine_;
};

}  // namespace wt

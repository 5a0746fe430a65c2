#pragma once

#include <cstddef>

#include "engine/core/lifetime/signal.h"

namespace wt {

/// The points of a frame at which the engine's systems work, in order. Component hooks run between them.
enum class Phase {
    Input,    ///< Pointer events and queued answers from other threads.
    Physics,  ///< Once per fixed step, after `FixedUpdate`. Then come `Start`, `Update` and routines.
    Tweens,
    Animation,  ///< Then comes `LateUpdate`.
    Cameras,
    Layout,
    Draw,  ///< Then come end-of-frame waits and deferred destruction.
    FrameEnd,
    Count,
};

/// One run of the program: while it lives there are objects, frames and services. Only one exists at a time.
class Runtime {
public:
    Runtime();
    /// Destroys every object, then the services, newest first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Runs one frame of `realSeconds`.
    void Step(float realSeconds = 1.0f / 60);
    /// Runs frames of 1/60 s for that long.
    void Run(float realSeconds);

    /// Tells components that the app lost or regained the player's attention. Repeats are ignored.
    static void SetFocused(bool focused);
    /// Pausing reports a loss of focus first; resuming gives it back.
    static void SetPaused(bool paused);
    /// The run is about to end at the user's or the system's request (a closed window, a request to terminate):
    /// components hear `OnQuit`, and then a loss of focus. A run that is killed hears nothing.
    static void AnnounceQuit();
    static bool IsFocused();
    static bool IsPaused();
    /// Raised after the components have heard of the change.
    static Signal<bool>& FocusChanged();

    /// Raised when a frame reaches `phase`.
    static Signal<>& On(Phase phase);

    /// True while a runtime exists and has not begun to drop its services.
    static bool Exists();
    /// True while the runtime destroys its objects at the end of the run.
    static bool IsQuitting();

    /// This run's one `T`, made on first use.
    template <class T>
    static T& Get() {
        static const std::size_t slot = NewSlot();
        return *static_cast<T*>(Service(
            slot, []() -> void* { return new T(); }, [](void* service) { delete static_cast<T*>(service); }));
    }

private:
    template <class>
    friend class PerRun;

    static std::size_t NewSlot();
    static void* Service(std::size_t slot, void* (*make)(), void (*drop)(void*));
};

/// A static value that starts afresh, value-initialised, with each run: `static inline PerRun<Action> callBack;`.
template <class T>
class PerRun {
public:
    T& operator*() const {
        return *static_cast<T*>(Runtime::Service(
            slot_, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
    }
    T* operator->() const { return &**this; }

private:
    std::size_t slot_ = Runtime::NewSlot();
};

}  // namespace wt

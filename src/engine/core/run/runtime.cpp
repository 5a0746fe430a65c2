/*
 * Owns the state of the one run that may exist, and drives its frames. `run` holds the phase
 * signals, the flags and a table of services made on first use; `CurrentRun` guards it by throwing
 * when there is none. `Step` carries a frame through a fixed order of scene hooks, routines and
 * phase signals, on which other systems hang their work. Destruction takes down the scene first,
 * then the services.
 */
#include "engine/core/run/runtime.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/run/frame_clock.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/internal/scene_graph.h"

namespace wt {
namespace {

struct RunState {
    struct OwnedService {
        std::size_t slot;
        void (*drop)(void*);
    };

    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> phases;
    Signal<bool> focusChanged;
    // `NewSlot` numbers slots for the whole process, while this table starts empty in each run.
    std::vector<void*> serviceBySlot;
    std::vector<OwnedService> services;  // Oldest first.
    bool focused = true;
    bool paused = false;
    bool quitting = false;
    bool droppingServices = false;
};

std::optional<RunState> run;

RunState& CurrentRun() {
    if (!run) throw std::logic_error("no Runtime exists");
    return *run;
}

void DropServices() {
    run->droppingServices = true;
    while (!run->services.empty()) {
        // If making A asked for B, the list reads B, A, so A goes while B still exists.
        const RunState::OwnedService newest = run->services.back();
        run->services.pop_back();
        newest.drop(run->serviceBySlot[newest.slot]);
        run->serviceBySlot[newest.slot] = nullptr;
    }
}

}  // namespace

Runtime::Runtime() {
    if (run) throw std::logic_error("only one Runtime may exist at a time");
    run.emplace();
    detail::TheFrameClock() = {};
    // Made first, so that they are dropped after the services that come later.
    Get<RoutineScheduler>();
    Get<SceneGraph>();
}

Runtime::~Runtime() {
    run->quitting = true;
    // Runs while the services still exist, as dying objects may call them: an `AudioSource` stops
    // its voice in the mixer.
    Get<SceneGraph>().DestroyEverything();
    Get<RoutineScheduler>().Clear();
    DropServices();
    run.reset();
}

void Runtime::Step(float realSeconds) {
    SceneGraph& graph = Get<SceneGraph>();
    RoutineScheduler& routines = Get<RoutineScheduler>();
    detail::FrameClock& clock = detail::TheFrameClock();

    clock.BeginFrame(realSeconds, IsPaused());
    On(Phase::Input).Emit();
    while (clock.TakeFixedStep()) {
        graph.Run(FrameHook::FixedUpdate);
        On(Phase::Physics).Emit();
        routines.ResumeWaitersOf(Wait::Kind::FixedStep);
    }
    graph.RunStarts();
    graph.Run(FrameHook::Update);
    routines.ResumeDue();
    routines.CountDown();
    On(Phase::Tweens).Emit();
    On(Phase::Animation).Emit();
    graph.RunStarts();
    graph.Run(FrameHook::LateUpdate);
    for (const Phase phase : {Phase::Cameras, Phase::Layout, Phase::Draw}) On(phase).Emit();
    routines.ResumeWaitersOf(Wait::Kind::EndOfFrame);
    graph.FlushDestruction();
    // Goes last, so that listeners see the whole frame's changes; the mixer applies its gains
    // here.
    On(Phase::FrameEnd).Emit();
}

void Runtime::Run(float realSeconds) {
    // Rounds to whole frames: 0.5 s gives 30, and 0.005 s gives none.
    for (long frames = std::lround(realSeconds * 60); frames > 0; --frames) Step();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(CurrentRun().focused, focused) == focused) return;
    Get<SceneGraph>().ReportFocus(focused);
    FocusChanged().Emit(focused);
}

void Runtime::SetPaused(bool paused) {
    if (CurrentRun().paused == paused) return;
    // Focus is lost before the pause is reported, and regained after its end is.
    if (paused) SetFocused(false);
    run->paused = paused;
    Get<SceneGraph>().ReportPause(paused);
    if (!paused) SetFocused(true);
}

void Runtime::AnnounceQuit() {
    Get<SceneGraph>().ReportQuit();
    SetFocused(false);
}

bool Runtime::IsFocused() {
    return CurrentRun().focused;
}

bool Runtime::IsPaused() {
    return CurrentRun().paused;
}

Signal<bool>& Runtime::FocusChanged() {
    return CurrentRun().focusChanged;
}

Signal<>& Runtime::On(Phase phase) {
    return CurrentRun().phases.at(static_cast<std::size_t>(phase));
}

bool Runtime::Exists() {
    // False as soon as services start to drop, though `run` still has a value.
    return run && !run->droppingServices;
}

bool Runtime::IsQuitting() {
    return run && run->quitting;
}

std::size_t Runtime::NewSlot() {
    static std::size_t slots = 0;
    return slots++;
}

void* Runtime::Service(std::size_t slot, void* (*make)(), void (*drop)(void*)) {
    std::vector<void*>& bySlot = CurrentRun().serviceBySlot;
    if (slot >= bySlot.size()) bySlot.resize(slot + 1);
    if (!bySlot[slot]) {
        void* service = make();  // May make other services, which then outlive this one.
        bySlot[slot] = service;
        run->services.push_back({slot, drop});
    }
    // Indexed anew, because `make` may have resized the table.
    return bySlot[slot];
}

}  // namespace wt

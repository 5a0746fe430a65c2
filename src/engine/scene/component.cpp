/*
 * Passes a component's requests on to its owner, the scene graph and the routine scheduler, which
 * do the work. A frame hook that is not overridden lands here and reports itself, which takes the
 * component out of that hook's list after the run.
 */
#include "engine/scene/component.h"

#include "engine/core/run/runtime.h"
#include "engine/scene/internal/routine_scheduler.h"
#include "engine/scene/internal/scene_graph.h"

namespace wt {

Component::Component() = default;

Component::~Component() {
    // The scheduler shares ownership of running routines, so they would otherwise outlast the
    // component that they work on.
    StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before waking, the flag is just stored; Settle reads it once the owner becomes active.
    if (awake_) Runtime::Get<SceneGraph>().Settle(*this);
}

void Component::SetActive(bool active) {
    owner_->SetActive(active);
}

bool Component::IsActive() const {
    return owner_->IsActive();
}

void Component::Remove() {
    Runtime::Get<SceneGraph>().Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Get<RoutineScheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineScheduler::StopAll(*this);
}

// Reaching one of these shows that it is not overridden, so it need never be called again.

void Component::FixedUpdate() {
    SceneGraph::MarkUnused(*this, FrameHook::FixedUpdate);
}

void Component::Update() {
    SceneGraph::MarkUnused(*this, FrameHook::Update);
}

void Component::LateUpdate() {
    SceneGraph::MarkUnused(*this, FrameHook::LateUpdate);
}

}  // namespace wt

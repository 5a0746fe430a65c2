#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/scene/routine.h"

namespace wt {

class Collider;
class Object;

/// Behaviour attached to an object. Override the hooks that you need; an exception that leaves one is logged.
/// A constructor has no owner yet. Fields and methods work whether or not the component has woken.
class Component : public Tracked {
public:
    Component();
    ~Component() override;

    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live_; }

    /// Shows or hides the owner.
    void SetActive(bool active);
    /// Whether the owner itself is switched on.
    bool IsActive() const;

    /// Removes this component, and not its owner, at the end of the frame. Called in `Awake`, no later hook runs.
    void Remove();

    /// Runs `routine` to its first wait at once. Does nothing on an inactive object; deactivation cancels it.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

private:
    friend class Object;
    friend class SceneGraph;
    friend class RoutineScheduler;

    /// Once, when the owner first becomes active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    /// Only after `Awake`.
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A named event of a clip that plays on the owner or below it.
    virtual void OnAnimationEvent(std::string_view /*name*/, int /*value*/) {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    /// The run is about to end because the user or the system asked: the last word before the loss of focus that
    /// follows. What waits on the player and could not be taken up again by a restart is settled here, not at a
    /// mere loss of focus, after which the player may come back.
    virtual void OnQuit() {}

    // These three are for the engine's own components, and also run while asleep or inactive.
    /// The owner has a new parent.
    virtual void OnParentChanged() {}
    /// A child of the owner was added, removed, reordered, or switched on or off.
    virtual void OnChildrenChanged() {}
    /// The owner's world pose went stale. Comes once, and again only after the pose has been read. Just take a note.
    virtual void OnPoseChanged() {}

    Object* owner_ = nullptr;
    std::vector<std::weak_ptr<detail::RunningRoutine>> routines_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool removed_ = false;
    std::uint8_t unusedHooks_ = 0;  // Frame hooks found not to be overridden, a bit each.
    std::uint8_t listedHooks_ = 0;  // Frame hooks whose list holds this component.
};

}  // namespace wt

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/core/lifetime/signal.h"
#include "engine/scene/component.h"

namespace wt {

/// Plays a rig. Beside a `ModelInstance` it poses the joints; otherwise it moves the objects that its tracks name,
/// relative to the pose each had when the animator first ran.
/// Clip events reach `OnAnimationEvent` of the components on the owner and above it.
/// Hiding the owner resets states and parameters; disabling the component only pauses it.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(RigPtr rig);

    float speed = 1;
    bool unscaledTime = false;
    /// Raised for each clip event, with its name and value.
    Signal<std::string_view, int> clipEvent;

    void SetRig(RigPtr rig);
    const RigPtr& GetRig() const { return rig_; }
    /// Hands the pose of a track's target to `apply` each frame, in place of moving an object: for alphas and anchors.
    void Drive(std::string target, std::function<void(const Pose&)> apply);

    void SetFloat(std::string_view name, float value);
    /// Moves the parameter towards `value`, most of the way in `dampSeconds`.
    void SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Cuts to a state at `progress`, 0..1 of its length. An unknown state is ignored.
    void Play(std::string_view state, float progress = 0);
    /// Fades to the start of a state. An unknown state is ignored. A loop that is already playing goes on.
    void CrossFade(std::string_view state, float seconds);
    /// Back to the first state, with every parameter cleared.
    void Rebind();

    bool HasState(std::string_view state) const;
    /// During a fade, the state that is being left.
    std::string_view CurrentState() const;
    /// The state that is being faded to; empty outside a fade.
    std::string_view NextState() const;
    bool IsInState(std::string_view state) const { return CurrentState() == state; }
    bool IsInTransition() const { return layers_.size() > 1; }
    /// Lengths played of the newest state; a loop counts on past 1.
    float Progress() const;
    /// At speed 1; 0 for an unknown state.
    float StateSeconds(std::string_view state) const;

    /// The present pose of a joint or other target. Nothing is posed until this is asked.
    Pose Sample(std::string_view target) const;
    /// Plays on for `seconds`, raising every event on the way. The engine calls it each frame.
    void Advance(float seconds);

private:
    friend class AnimatorSystem;

    /// A state that is playing. Each fades in over those before it.
    struct Layer {
        const AnimatorState* state = nullptr;
        float progress = 0;  ///< 0..1 within the present loop.
        int loops = 0;
        float weight = 1;
        float fadeSeconds = 0;
        bool begun = false;  ///< Whether the events at its very start have been raised.
    };
    struct ClipMix {
        const Clip* from;
        const Clip* to;
        float t;

        float Seconds() const { return Lerp(from->seconds, to->seconds, t); }
        const Clip& Strongest() const { return t < 0.5f ? *from : *to; }
    };
    struct Binding {
        std::string target;
        std::function<void(const Pose&)> apply;
    };

    void OnEnable() override;
    void OnDisable() override;

    ClipMix MixOf(const AnimatorState& state) const;
    void Enter(const AnimatorState* state, float fadeSeconds);
    void FollowParameters();
    const Transition* FinishedTransition() const;
    bool AdvanceToNextStop(float& seconds);
    void AdvanceFades(float seconds);
    void RaiseEvents(const Clip& clip, float progress);
    void BindObjects();
    void ApplyBindings();

    RigPtr rig_;
    std::vector<Layer> layers_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<Binding> bindings_;
    bool bound_ = false;
    bool listed_ = false;
};

}  // namespace wt

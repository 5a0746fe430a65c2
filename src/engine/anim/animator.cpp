/*
 * Plays the states of a rig as a stack of layers, oldest first, in which each newer layer fades in
 * over those below. Each frame `AnimatorSystem` advances the listed animators and then hands the
 * sampled poses to their bindings. `Advance` takes at most one transition that depends on a
 * parameter, then moves from stop to stop, a stop being a clip event or the clip's end, so that a
 * long frame passes over no event. Event handlers may change the animator in the middle of this,
 * so the code after an event reads its layers afresh.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/model/model_instance.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/scene/object.h"

namespace wt {

/// Steps every live animator in the frame's animation phase.
class AnimatorSystem {
public:
    AnimatorSystem() {
        Runtime::On(Phase::Animation).Connect([this] { Step(); });
    }

    void Add(Animator& animator) {
        // The flag keeps an animator from being listed twice, as when it is disabled and enabled
        // again before the sweep in `Step`.
        if (!std::exchange(animator.listed_, true)) animators_.emplace_back(animator);
    }

private:
    void Step() {
        // By index: an event may wake more animators.
        for (std::size_t index = 0; index < animators_.size(); ++index) {
            // The pointer is copied out, because a newly woken animator can grow the vector and
            // move its elements.
            Animator* animator = animators_[index].Get();
            if (!animator || !animator->IsActiveAndEnabled()) continue;
            Log::Guarded("animation", [animator] {
                animator->Advance(animator->speed * (animator->unscaledTime ? Time::RealDelta() : Time::Delta()));
                // Asked again, since an event raised by `Advance` may have disabled the animator.
                if (animator->IsActiveAndEnabled()) animator->ApplyBindings();
            });
        }
        // Swept only after the loop, so that no index shifts under it. Clearing `listed_` lets a
        // later `OnEnable` add the animator again.
        std::erase_if(animators_, [](const Ref<Animator>& animator) {
            if (animator) animator->listed_ = animator->IsActiveAndEnabled();
            return !animator || !animator->listed_;
        });
    }

    std::vector<Ref<Animator>> animators_;
};

namespace {

constexpr float kShortestClipSeconds = 0.001f;
constexpr int kMostStopsPerStep = 10000;  // Ends a step in which event handlers keep restarting a clip.

float ProgressOf(const ClipEvent& event, const Clip& clip) {
    // An event timed past the clip's end is raised at the end: 1.2 s in a clip of 1 s gives 1.
    return Clamp01(event.seconds / std::max(clip.seconds, kShortestClipSeconds));
}

bool Animates(const Rig& rig, std::string_view target, Channel first, Channel last) {
    return std::ranges::any_of(rig.clips, [&](const Clip& clip) {
        return std::ranges::any_of(clip.tracks, [&](const Track& track) {
            return track.target == target && track.channel >= first && track.channel <= last;
        });
    });
}

/// Sets only what the clips animate, so that a layout or a tween can own the rest.
std::function<void(const Pose&)> ObjectMover(Object& object, const Rig& rig, std::string_view target) {
    // The rest pose is taken once, at binding. Poses are applied on top of it, never on the last
    // frame's result, so they don't add up.
    return [object = Ref(object), rest = Pose{object.LocalPosition(), object.LocalRotation(), object.LocalScale()},
            moves = Animates(rig, target, Channel::X, Channel::Z),
            turns = Animates(rig, target, Channel::Pitch, Channel::Roll),
            scales = Animates(rig, target, Channel::ScaleX, Channel::Squash)](const Pose& pose) {
        if (!object) return;
        if (moves) object->SetLocalPosition(rest.position + pose.position);
        if (turns) object->SetLocalRotation(rest.rotation * pose.rotation);
        if (scales) object->SetLocalScale(rest.scale * pose.scale);
    };
}

}  // namespace

Animator::Animator(RigPtr rig) {
    SetRig(std::move(rig));
}

void Animator::SetRig(RigPtr rig) {
    rig_ = std::move(rig);
    // Makes the next `ApplyBindings` look for the new rig's targets. Bindings that exist already
    // are kept.
    bound_ = false;
    Rebind();
}

void Animator::Drive(std::string target, std::function<void(const Pose&)> apply) {
    bindings_.push_back({std::move(target), std::move(apply)});
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto known = parameters_.find(name); known != parameters_.end()) {
        known->second = value;
    } else {
        parameters_.emplace(name, value);
    }
}

void Animator::SetFloat(std::string_view name, float value, float dampSeconds, float deltaSeconds) {
    // The exponential makes the result independent of the frame rate. Going from 0 to 1, the value
    // reaches about 0.63 after `dampSeconds`, in one step or in many.
    SetFloat(name, dampSeconds > 0 ? Lerp(value, GetFloat(name), std::exp(-deltaSeconds / dampSeconds)) : value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto known = parameters_.find(name);
    return known == parameters_.end() ? 0 : known->second;
}

void Animator::Play(std::string_view state, float progress) {
    if (!HasState(state)) return;
    Enter(rig_->FindState(state), 0);
    layers_.back().progress = Clamp01(progress);
    // A start in mid-clip skips the events at 0. A start at 0 leaves them for the next `Advance`
    // to raise.
    layers_.back().begun = progress > 0;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!HasState(state)) return;
    const AnimatorState* wanted = rig_->FindState(state);
    // Compared with the newest layer, so a loop that is still fading in isn't restarted. A clip
    // that doesn't loop starts over.
    if (wanted != layers_.back().state || !MixOf(*wanted).Strongest().loop) Enter(wanted, seconds);
}

void Animator::Rebind() {
    parameters_.clear();
    layers_.clear();
    if (rig_ && !rig_->states.empty()) Enter(&rig_->states.front(), 0);
}

bool Animator::HasState(std::string_view state) const {
    return rig_ && rig_->FindState(state);
}

std::string_view Animator::CurrentState() const {
    if (layers_.empty()) return {};
    // The newest layer is the one being faded to, so the state being left is the one before it,
    // even when older fades lie below.
    return layers_[layers_.size() - (IsInTransition() ? 2 : 1)].state->name;
}

std::string_view Animator::NextState() const {
    return IsInTransition() ? std::string_view(layers_.back().state->name) : std::string_view();
}

float Animator::Progress() const {
    // Two full loops and a quarter give 2.25.
    return layers_.empty() ? 0 : layers_.back().loops + layers_.back().progress;
}

float Animator::StateSeconds(std::string_view state) const {
    return HasState(state) ? MixOf(*rig_->FindState(state)).Seconds() : 0;
}

Pose Animator::Sample(std::string_view target) const {
    Pose pose;
    // The bottom layer has full weight, so the blank pose never shows through. `Enter` and
    // `AdvanceFades` keep it so.
    for (const Layer& layer : layers_) {
        const ClipMix mix = MixOf(*layer.state);
        Pose own = mix.from->Sample(target, layer.progress);
        // Both clips are sampled at the same progress, not the same second, so blended clips of
        // different lengths stay in step.
        if (mix.t > 0) own = Mix(own, mix.to->Sample(target, layer.progress), mix.t);
        pose = layer.weight < 1 ? Mix(pose, own, layer.weight) : own;
    }
    return pose;
}

void Animator::Advance(float seconds) {
    if (layers_.empty()) return;
    FollowParameters();
    // Compared with the state at the start, not with true, so that a disabled animator can still
    // be advanced by hand.
    const bool wasLive = IsActiveAndEnabled();
    seconds = std::max(seconds, 0.0f);
    for (int stops = 0; stops < kMostStopsPerStep && AdvanceToNextStop(seconds); ++stops) {
        if (layers_.empty() || IsActiveAndEnabled() != wasLive) return;
    }
}

void Animator::OnEnable() {
    Runtime::Get<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (!Owner().IsActiveInHierarchy()) Rebind();
}

// Finds the two blend points around the parameter. Points at 0 and 2 with a value of 0.5 give the
// first and second clip with t at 0.25; beyond either end, both are the outermost clip. The state
// needs at least one point, and they must be in ascending order.
Animator::ClipMix Animator::MixOf(const AnimatorState& state) const {
    const float value = state.points.size() > 1 ? GetFloat(state.blendParameter) : 0;
    const auto above = std::ranges::upper_bound(state.points, value, {}, &BlendPoint::value);
    const BlendPoint& from = above == state.points.begin() ? *above : *(above - 1);
    const BlendPoint& to = above == state.points.end() ? from : *above;
    return {&rig_->clips.at(from.clip), &rig_->clips.at(to.clip), InverseLerp(from.value, to.value, value)};
}

void Animator::Enter(const AnimatorState* state, float fadeSeconds) {
    if (!state) return;
    // A cut drops the older layers first, which is why the new one then gets full weight. A layer
    // below full weight therefore has a fade time above 0, which `AdvanceFades` divides by.
    if (fadeSeconds <= 0) layers_.clear();
    layers_.push_back({.state = state, .weight = layers_.empty() ? 1.0f : 0.0f, .fadeSeconds = fadeSeconds});
}

// The first transition that fits wins. An empty `from` fits any state.
void Animator::FollowParameters() {
    using When = Transition::When;
    const std::string& playing = layers_.back().state->name;
    for (const Transition& transition : rig_->transitions) {
        if (transition.when == When::Finished || (!transition.from.empty() && transition.from != playing)) continue;
        if (GetBool(transition.parameter) == (transition.when == When::False)) continue;
        if (transition.when == When::Trigger) {
            // A trigger is used up and may restart the state that is playing. A lasting condition
            // may not, or it would restart that state on each step.
            ResetTrigger(transition.parameter);
        } else if (transition.to == playing) {
            continue;
        }
        return Enter(rig_->FindState(transition.to), transition.fadeSeconds);
    }
}

const Transition* Animator::FinishedTransition() const {
    const auto match = std::ranges::find_if(rig_->transitions, [&](const Transition& transition) {
        // An empty `from` doesn't count as any state here, unlike in `FollowParameters`.
        return transition.when == Transition::When::Finished && transition.from == layers_.back().state->name;
    });
    return match == rig_->transitions.end() ? nullptr : &*match;
}

/// Plays up to the next event or the clip's end, and takes that time from `seconds`. False when time ran out first.
bool Animator::AdvanceToNextStop(float& seconds) {
    Layer& layer = layers_.back();
    const ClipMix mix = MixOf(*layer.state);
    const Clip& clip = mix.Strongest();
    if (!std::exchange(layer.begun, true)) {
        // Handlers may call `Play` or `SetRig`, which replaces the layers, so `layer` must not be
        // touched after this.
        RaiseEvents(clip, 0);
        return true;
    }
    if (layer.progress >= 1) {
        if (clip.loop) {
            layer.progress = 0;
            // Lets the events at 0 be raised again in the new loop.
            layer.begun = false;
            ++layer.loops;
        } else if (const Transition* onward = FinishedTransition()) {
            Enter(rig_->FindState(onward->to), onward->fadeSeconds);
        } else {
            // A finished clip holds its last pose, but a fade above older layers still has to
            // complete.
            AdvanceFades(seconds);
            return false;
        }
        return true;
    }

    float stop = 1;
    for (const ClipEvent& event : clip.events) {
        if (ProgressOf(event, clip) > layer.progress) stop = std::min(stop, ProgressOf(event, clip));
    }
    const float length = std::max(mix.Seconds(), kShortestClipSeconds);
    // For a clip of 2 s at 0.25 with an event at 0.5, 0.8 s would reach 0.65. It halts at 0.5,
    // uses 0.5 s and leaves 0.3 s for the next call.
    const float reached = std::min(layer.progress + seconds / length, stop);
    const float used = std::min((reached - layer.progress) * length, seconds);
    layer.progress = reached;
    seconds -= used;
    // May erase older layers and so move this one; only local values are used from here on.
    AdvanceFades(used);
    if (reached < stop) return false;
    RaiseEvents(clip, stop);
    return true;
}

void Animator::AdvanceFades(float seconds) {
    for (Layer& layer : layers_) {
        if (layer.weight < 1) layer.weight = Clamp01(layer.weight + seconds / layer.fadeSeconds);
        // The newest layer's progress is moved by `AdvanceToNextStop`. The older ones move here
        // and raise no events.
        if (&layer == &layers_.back()) break;
        const ClipMix mix = MixOf(*layer.state);
        layer.progress += seconds / std::max(mix.Seconds(), kShortestClipSeconds);
        layer.progress = mix.Strongest().loop ? Repeat(layer.progress, 1) : Clamp01(layer.progress);
    }
    // Looks down from the top for the newest layer at full weight, and drops what it hides. The
    // full weight of the bottom layer ends the search.
    auto covering = layers_.end() - 1;
    while (covering->weight < 1) --covering;
    layers_.erase(layers_.begin(), covering);
}

void Animator::RaiseEvents(const Clip& clip, float progress) {
    // A handler may call `SetRig`; this copy keeps the rig that owns `clip` alive until the loop
    // is done.
    const RigPtr holdsTheClip = rig_;
    for (const ClipEvent& event : clip.events) {
        // Exact comparison works because `progress` is 0, 1 or a result of this same function.
        if (ProgressOf(event, clip) != progress) continue;
        clipEvent.Emit(event.name, event.value);
        for (Object* object = &Owner(); object; object = object->Parent()) {
            object->SendAnimationEvent(event.name, event.value);
        }
    }
}

void Animator::BindObjects() {
    if (!rig_ || Owner().TryGet<ModelInstance>()) return;
    for (const Clip& clip : rig_->clips) {
        for (const Track& track : clip.tracks) {
            // One binding for each target: a target given to `Drive` beforehand is left to that
            // function, and no object is moved for it.
            if (std::ranges::count(bindings_, track.target, &Binding::target) > 0) continue;
            Object* object = track.target == "root" ? &Owner() : Owner().FindDeep(track.target);
            if (object) Drive(track.target, ObjectMover(*object, *rig_, track.target));
        }
    }
}

void Animator::ApplyBindings() {
    if (!std::exchange(bound_, true)) BindObjects();
    for (const Binding& binding : bindings_) binding.apply(Sample(binding.target));
}

}  // namespace wt

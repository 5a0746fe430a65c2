/*
 * Implements the handle through which callers configure, chain and end tweens. A handle holds a
 * weak reference, and its setters go through one helper that skips a state that has expired or
 * died. Sequences are built by adopting other tweens as timed steps, after which the sequence owns
 * and drives them.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/tween/tween_state.h"

namespace wt {

using detail::TweenState;

template <class Change>
Tween Tween::With(const Change& change) const {
    // The lock keeps the state alive while the change runs, even if a callback inside it drops
    // other owners.
    if (const auto state = state_.lock(); state && !state->dead) change(*state);
    return *this;
}

Tween Tween::Ease(wt::Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Ease(std::function<float(float)> curve) const {
    return With([&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return With([&](TweenState& state) {
        // Zero counts as one play; a negative count means for ever.
        state.loops = count == 0 ? 1 : count;
        state.loopType = type;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([&](TweenState& state) { state.unscaled = unscaled; });
}

Tween Tween::Target(const Ref<Tracked>& target) const {
    return With([&](TweenState& state) {
        // What it changes may be destroyed before the new target is.
        if (state.hasTarget && state.begin) {
            // Wraps the old begin in a check on the old target, because from here on the liveness
            // test elsewhere watches the new one. If the old subject is gone at the first step,
            // the empty applier makes the tween run without changing anything.
            state.begin = [begin = state.begin, subject = state.target]() -> Tweens::Applier {
                if (!subject) return {};
                return [apply = begin(), subject](float t) {
                    if (subject) apply(t);
                };
            };
        }
        state.target = target;
        state.hasTarget = static_cast<bool>(target);
    });
}

Tween Tween::OnStart(Action callback) const {
    return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Action callback) const {
    return With([&](TweenState& state) { state.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& next) const {
    return With([&](TweenState& state) {
        // Remembers where this step starts, so that Join can start there too. After appending 2 s
        // and then 1 s, this is 2 and the length 3; joining a 3 s tween places it at 2 and
        // stretches the length to 5.
        state.lastStepSeconds = state.seconds;
        Adopt(next, state.seconds);
    });
}

Tween Tween::Join(const Tween& next) const {
    return With([&](TweenState& state) { Adopt(next, state.lastStepSeconds); });
}

Tween Tween::Insert(float atSeconds, const Tween& next) const {
    return With([&](TweenState&) { Adopt(next, atSeconds); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) {
        state.lastStepSeconds = state.seconds;
        state.seconds += seconds;
    });
}

Tween Tween::AppendCallback(Action callback) const {
    // The check comes first because a callback tween that no sequence adopts would be stepped by
    // the runner and fire by itself.
    return IsActive() ? Append(Tweens::After(nullptr, 0, std::move(callback))) : *this;
}

void Tween::Adopt(const Tween& next, float atSeconds) const {
    // Called from inside With, so this lock succeeds.
    const auto sequence = state_.lock();
    const auto step = next.state_.lock();
    if (!step || step->dead) return;
    // An endless step would make the sequence's length infinite, so it plays once.
    if (step->loops < 0) step->loops = 1;
    // Tells the runner to stop stepping it and drop it; the sequence's shared pointer then keeps
    // it alive.
    step->adopted = true;
    sequence->steps.push_back({atSeconds, step});
    sequence->seconds = std::max(sequence->seconds, atSeconds + static_cast<float>(step->TotalSeconds()));
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->dead && !state->TargetIsGone();
}

void Tween::SetPaused(bool paused) const {
    With([&](TweenState& state) { state.paused = paused; });
}

void Tween::Kill(bool complete) const {
    With([&](TweenState& state) {
        // A callback met on the way to the end may ask for the same again.
        const bool finishing = std::isinf(std::exchange(state.elapsed, INFINITY));
        if (complete && finishing) return;
        // An endless tween has no end to jump to, so it is just killed.
        if (complete && state.loops > 0 && !state.TargetIsGone() && state.Seek(state.TotalSeconds())) state.Complete();
        state.Kill();
    });
}

}  // namespace wt

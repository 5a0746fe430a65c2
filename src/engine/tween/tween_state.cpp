/*
 * Holds the playback engine for tweens and sequences. Once a frame the runner advances the elapsed
 * time of the tweens it drives and seeks them to it; a seek starts the tween if needed, plays out
 * the loops passed, then shows the current fraction. A sequence passes its eased time on to its
 * steps, which seek in the same way. Callbacks may kill or add tweens midway, so dead is tested
 * again after them, and finished tweens leave the list after the pass.
 */
#include "engine/tween/tween_state.h"

#include <cmath>
#include <limits>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"

namespace wt::detail {
namespace {

/// Forgives the rounding of summed frame times.
constexpr double kSlackSeconds = 2e-5;

// NOLINTNEXTLINE(performance-unnecessary-value-param): a callback may replace itself, so it runs from a copy.
void Call(Action callback) {
    if (callback) Log::Guarded("tween callback", callback);
}

}  // namespace

double TweenState::TotalSeconds() const {
    // The delay counts once, not per loop: 0.5 s of delay and three loops of 2 s make 6.5 s.
    return loops < 0 ? std::numeric_limits<double>::infinity() : delay + double{seconds} * loops;
}

bool TweenState::Seek(double time) {
    const double played = time - delay;
    if (played < -kSlackSeconds) return false;
    if (!std::exchange(started, true)) {
        Call(onStart);
        // Begin waits until the delay is over, so start values are read then, and is skipped if
        // onStart killed the tween.
        if (begin && !dead) apply = begin();
    }

    const bool finished = time >= TotalSeconds() - kSlackSeconds;
    const double turns = seconds > 0 ? std::max(played, 0.0) / seconds : 0;
    // At 5 s into three 2 s loops, turns is 2.5 and loop is 2. At the end the index stays on the
    // last loop rather than going one past it.
    const int loop = finished ? loops - 1 : static_cast<int>(turns);
    // A long frame may pass several loops. Each is shown at its end and reported, so no step or
    // callback is skipped.
    while (loopsDone < loop && !dead) {
        Show(loopsDone++, 1);
        Call(onLoop);
        // Yoyo keeps its steps at their end, since the next loop plays them backwards.
        if (loopType != LoopType::Yoyo) Rewind();
    }
    if (dead) return false;
    Show(loop, finished ? 1 : static_cast<float>(turns - loop));
    if (onUpdate && !dead) Call(onUpdate);
    // The loop above stops before the last play, which is reported here.
    if (finished && !dead) Call(onLoop);
    return finished;
}

void TweenState::Show(int loop, float fraction) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float eased = curve ? curve(fraction) : Evaluate(ease, fraction);
    // The third incremental loop, half eased, applies 2.5. Steps below get the time within one
    // loop instead.
    if (apply) apply(loopType == LoopType::Incremental ? static_cast<float>(loop) + eased : eased);
    ShowSteps(double{eased} * seconds);
}

void TweenState::ShowSteps(double time) {
    for (std::size_t i = 0; i < steps.size() && !dead; ++i) {
        // Copied, because a callback may append to this sequence and move the vector's storage.
        const auto [atSeconds, step] = steps[i];
        if (step->dead || step->TargetIsGone()) continue;
        const double stepTime = time - atSeconds;
        // Keeps a finished step from completing again each frame. When time runs back before its
        // end, it is sought again and atEnd clears.
        if (step->atEnd && stepTime >= step->TotalSeconds() - kSlackSeconds) continue;
        step->atEnd = step->Seek(stepTime);
        if (step->atEnd) Call(step->onComplete);
    }
}

void TweenState::Rewind() {
    // Goes backwards so that the earliest step has the last word. If one step moves a field from 0
    // to 1 and the next from 1 to 5, this applies 1, then 0.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        TweenState& tween = *step->tween;
        tween.atEnd = false;
        tween.loopsDone = 0;
        if (tween.apply && !tween.dead && !tween.TargetIsGone()) tween.apply(0);
        tween.Rewind();
    }
}

void TweenState::Complete() {
    // Dead is set before the callback, so a Kill from inside it does nothing and completion is
    // reported once.
    if (!std::exchange(dead, true)) Call(onComplete);
}

void TweenState::Kill() {
    dead = true;
    for (const Step& step : steps) step.tween->Kill();
}

TweenRunner::TweenRunner() {
    Runtime::On(Phase::Tweens).Connect([this] { Step(); });
}

std::shared_ptr<TweenState> TweenRunner::Add(const Ref<Tracked>& target, float seconds) {
    auto tween = tweens_.emplace_back(std::make_shared<TweenState>());
    tween->target = target;
    tween->hasTarget = static_cast<bool>(target);
    tween->seconds = std::max(seconds, 0.0f);
    return tween;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::TweensOf(const Ref<Tracked>& target) const {
    std::vector<std::shared_ptr<TweenState>> found;
    for (const auto& tween : tweens_) {
        if (target && !tween->dead && !tween->adopted && tween->target == target) found.push_back(tween);
    }
    return found;
}

void TweenRunner::Step() {
    // The count is fixed up front, so tweens added by callbacks wait for the next frame. Indexing
    // survives growth of the vector, and the states themselves do not move.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.TargetIsGone()) tween.Kill();
        if (tween.dead || tween.adopted || tween.paused) continue;
        const float delta = tween.unscaled ? Time::RealDelta() : Time::Delta();
        // Stopped time holds tweens still, but one of zero length still gets to finish.
        if (delta == 0 && tween.TotalSeconds() > 0) continue;
        try {
            if (tween.Seek(tween.elapsed += delta)) tween.Complete();
        } catch (...) {
            Log::CurrentException("tween");
            tween.Kill();
        }
    }
    // Erasing waits until here so that indices stay valid during the pass.
    std::erase_if(tweens_, [](const auto& tween) { return tween->dead || tween->adopted; });
}

}  // namespace wt::detail

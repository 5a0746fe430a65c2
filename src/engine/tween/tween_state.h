#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tweens.h"

namespace wt::detail {

/// A tween, or a sequence of them: a timeline that can be moved to any time.
struct TweenState {
    struct Step {
        float atSeconds;
        std::shared_ptr<TweenState> tween;
    };

    /// Delay and all loops; infinite when it loops for ever.
    double TotalSeconds() const;
    bool TargetIsGone() const { return hasTarget && !target; }
    /// Shows the state at `time`, and runs the callbacks met on the way. True once the end is reached.
    bool Seek(double time);
    /// Ends it for good, and runs its completion callback.
    void Complete();
    void Kill();

    Ref<Tracked> target;
    bool hasTarget = false;
    std::function<Tweens::Applier()> begin;
    Tweens::Applier apply;
    std::function<float(float)> curve;
    wt::Ease ease = wt::Ease::OutQuad;
    float seconds = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Action onStart, onUpdate, onLoop, onComplete;

    std::vector<Step> steps;  ///< Only a sequence has any.
    float lastStepSeconds = 0;

    double elapsed = 0;
    int loopsDone = 0;
    bool started = false;
    bool atEnd = false;  ///< For a step of a sequence, in the loop that is playing.
    bool paused = false;
    bool adopted = false;
    bool dead = false;

private:
    void Show(int loop, float fraction);
    void ShowSteps(double time);
    void Rewind();
};

/// Steps every tween once a frame, in the order of their making.
class TweenRunner {
public:
    TweenRunner();

    std::shared_ptr<TweenState> Add(const Ref<Tracked>& target, float seconds);
    std::vector<std::shared_ptr<TweenState>> TweensOf(const Ref<Tracked>& target) const;

private:
    void Step();

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace wt::detail

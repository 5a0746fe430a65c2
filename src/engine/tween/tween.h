#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime/signal.h"
#include "engine/tween/ease.h"

namespace wt {

namespace detail {
struct TweenState;
}

enum class LoopType {
    Restart,
    Yoyo,
    Incremental,  ///< Each loop goes on from where the last one ended.
};

inline constexpr int kLoopForever = -1;

/// Names a tween or a sequence. Every call is harmless once it has ended, or on an empty handle.
/// Tweens go on while their target is inactive, and die silently when it is destroyed.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    /// Out-quad unless set; a sequence is linear.
    Tween Ease(wt::Ease ease) const;
    Tween Ease(std::function<float(float)> curve) const;
    Tween Delay(float seconds) const;
    /// `count` plays in all, or `kLoopForever`.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale.
    Tween Unscaled(bool unscaled = true) const;
    /// Ties it to something for `Tweens::Kill`, and so that it dies with it.
    Tween Target(const Ref<Tracked>& target) const;

    /// Each replaces an earlier callback of its kind. They must not outlive what they capture:
    /// capture `this` only when the target is destroyed with it.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnLoop(Action callback) const;
    Tween OnComplete(Action callback) const;

    // For sequences. A tween put into one is driven by it from then on.

    /// Plays `next` after everything so far.
    Tween Append(const Tween& next) const;
    /// Plays `next` together with the last thing appended.
    Tween Join(const Tween& next) const;
    Tween Insert(float atSeconds, const Tween& next) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    bool IsActive() const;
    void SetPaused(bool paused) const;
    /// With `complete`, it first jumps to its end and runs its callbacks inside this call.
    void Kill(bool complete = false) const;

private:
    template <class Change>
    Tween With(const Change& change) const;
    void Adopt(const Tween& next, float atSeconds) const;

    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace wt

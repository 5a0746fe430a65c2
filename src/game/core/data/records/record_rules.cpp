#include "game/core/data/records/record_rules.h"

#include <map>

#include "engine/core/run/runtime.h"
#include "engine/tween/tweens.h"

namespace wt {
namespace {

/// Kept outside the records, because a count-up outlives a reset.
struct RunningCounts : std::map<Signal<int>*, Tween> {};

}  // namespace

void CountUp(Signal<int>& shown, int from, int to, float seconds) {
    Tween& running = Runtime::Get<RunningCounts>()[&shown];
    running.Kill(true);
    if (seconds <= 0) return shown.Emit(to);
    running = Tweens::Value(nullptr, from, to, seconds, [&shown](int amount) { shown.Emit(amount); });
}

}  // namespace wt

/*
 * Every reading is a time source plus one stored offset, so setting or skipping the clock changes
 * only the offset and time keeps running from there.
 */
#include "engine/platform/clock.h"

#include <chrono>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"

namespace wt::Clock {
namespace {

struct State {
    bool isVirtual = false;
    /// Added to the time source: the device's Unix time, or the run's real time when virtual.
    TimeSpan offset;
};

TimeSpan SourceTime(const State& state) {
    if (state.isVirtual) return TimeSpan::FromSeconds(Time::RealNow());
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    return TimeSpan::FromTicks(duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace

DateTime Now() {
    return UtcNow().ToLocalTime();
}

DateTime UtcNow() {
    const State& state = Runtime::Get<State>();
    return DateTime::FromUnixTime(SourceTime(state) + state.offset);
}

DateTime Today() {
    return Now().Date();
}

void SetVirtual(DateTime localNow) {
    Runtime::Get<State>().isVirtual = true;
    // The flag must be set first: UtcNow() then already reads the virtual source, and the
    // difference added here makes it land exactly on the wanted time.
    Skip(localNow.ToUniversalTime() - UtcNow());
}

bool IsVirtual() {
    return Runtime::Get<State>().isVirtual;
}

void Skip(TimeSpan span) {
    Runtime::Get<State>().offset += span;
}

}  // namespace wt::Clock

/*
 * Scaled frame time piles up in Update until the tick routine calls TakeValue, which empties the
 * sum, while the real-time counter keeps no state and reads the clock afresh.
 */
#include "game/core/time/time_counter.h"

#include "engine/core/run/time.h"
#include "engine/platform/clock.h"

namespace wt {

void IngameTimeCounter::Update() {
    timeCounter_ += Time::Delta();
}

float IngameTimeCounter::TakeValue() {
    return std::exchange(timeCounter_, 0.0f);
}

DateTime RealTimeCounter::Now() {
    return Clock::Now();
}

DateTime RealTimeCounter::CurrentDate() {
    const DateTime now = Now();
    return {now.Year(), now.Month(), now.Day()};
}

bool RealTimeCounter::CheckIfPassADay(DateTime time) {
    return Now() - time >= TimeSpan::FromDays(1);
}

}  // namespace wt

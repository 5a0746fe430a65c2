/*
 * Keeps reset times as text in the save and rolls an expired one forward by whole periods.
 */
#include "game/core/time/reset_clock.h"

#include "engine/core/diagnostics/log.h"

namespace wt {

DateTime ReadOrStart(std::string& saved, DateTime first) {
    if (const auto time = DateTime::Parse(saved)) return *time;
    if (!saved.empty()) Log::Warning("the saved reset time \"{}\" cannot be read, and starts anew", saved);
    saved = first.ToString();
    return first;
}

Countdown CountDown(std::string& savedEnd, DateTime now, int periodDays) {
    DateTime end = ReadOrStart(savedEnd, now.Date().AddHours(kResetHour).AddDays(periodDays));
    if (now <= end) return {end - now};
    // With a 7-day period and an end 10 days past, 10 / 7 + 1 = 2 periods are added, leaving 4
    // days.
    end = end.AddDays(((now - end).Days() / periodDays + 1) * periodDays);
    savedEnd = end.ToString();
    return {end - now, true};
}

}  // namespace wt

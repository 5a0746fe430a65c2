#pragma once

#include <string>

#include "engine/platform/date_time.h"

namespace wt {

/// Daily and weekly resets happen at this local hour.
inline constexpr int kResetHour = 7;

struct Countdown {
    TimeSpan left;
    bool restarted = false;  ///< It had run out, and now counts to its next end.
};

/// Counts down to the saved time, which is first set to 07:00 in `periodDays`, and moves on by whole periods,
/// so that days spent away give a single restart. A saved time that cannot be read starts anew.
Countdown CountDown(std::string& savedEnd, DateTime now, int periodDays);

/// The saved time. One that is missing or damaged becomes `first`.
DateTime ReadOrStart(std::string& saved, DateTime first);

}  // namespace wt

#pragma once

#include "engine/platform/date_time.h"

/// The one wall clock of a run: the device's, unless a test has made it virtual. Main thread only.
namespace wt::Clock {

/// Local time.
DateTime Now();
DateTime UtcNow();
/// The local midnight that began today.
DateTime Today();

/// Sets the clock to a local time, from which it advances with the frames' unscaled time instead of the device's.
void SetVirtual(DateTime localNow);
bool IsVirtual();
/// Moves the clock, real or virtual, without any frame passing.
void Skip(TimeSpan span);

}  // namespace wt::Clock

#pragma once

#include <functional>

namespace wt {

class Runtime;

/// How long a test waits for work on other threads (a request, a file) before it gives up: long enough for a sanitizer
/// build on a machine whose every core is busy, and still an end where a fault would otherwise hang the test.
inline constexpr double kPatientRealSeconds = 60;

/// Steps the run, a millisecond of real time apart, until `done` holds or the real time is up. True when it holds.
bool StepUntil(Runtime& runtime, const std::function<bool()>& done, double realSeconds = kPatientRealSeconds);

}  // namespace wt

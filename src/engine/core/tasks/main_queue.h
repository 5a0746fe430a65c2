#pragma once

#include "engine/core/lifetime/signal.h"

namespace wt::MainQueue {

/// Runs `action` at the start of the next frame, in order of posting, whatever the time scale. Main thread only.
void Post(Action action);

}  // namespace wt::MainQueue

#pragma once

#include <optional>

#include "engine/core/run/runtime.h"
#include "engine/math/math.h"

namespace wt {

/// What the game asks of the display: `Runtime::Get<Display>()`. The main loop sees to it.
struct Display {
    int targetFrameRate = 60;
    bool neverSleep = false;
    std::optional<IVec2> wantedSize;
};

/// Runs and draws frames in the open window until it is closed, or the program is told to end.
/// The last frame runs after the loss of focus has been reported.
void RunMainLoop(Runtime& runtime);

}  // namespace wt

#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Keeps the bar on the fish, by pressing and letting go, until the gauge reads `progress` or the attempt is over.
void ReelIn(Driver& game, float progress = 100);

/// From a fishing spot, with a rod: fishes until the popup offers "Battle" and "Let go".
void CatchFish(Driver& game);

}  // namespace wt::playtest

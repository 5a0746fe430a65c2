#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Steers the run that is about to begin round its obstacles and over its springs, until the player is in the city.
void RunRoad(Driver& game);

}  // namespace wt::playtest

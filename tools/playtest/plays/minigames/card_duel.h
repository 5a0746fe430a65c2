#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Stakes a bet of the list (from 0 at the top) once it takes taps.
void StakeCardDuelBet(Driver& game, int bet);

/// Stakes a bet of the list (from 0 at the top), and plays its match to the end by laying the first card each time.
/// Returns the number of duels.
int PlayCardDuel(Driver& game, int bet);

}  // namespace wt::playtest

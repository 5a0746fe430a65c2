#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Restarts a booted game in the first city's sorting area, and opens the puzzle at `level`.
void OpenBallSort(Driver& game, int level);
/// From a sorting area, into the puzzle at the player's next level.
void OpenSortGame(Driver& game);
void TapTube(Driver& game, int index);
/// Sorts the board by touch. It returns after the last move, a second before the level ends.
void SolveBallSort(Driver& game);

}  // namespace wt::playtest

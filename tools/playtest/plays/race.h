#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// From a booted game to the intro of one of a city's tracks.
void EnterRace(Driver& game, int world, int level = 0);
/// From the intro, through the countdown.
void StartRace(Driver& game);
/// Taps the racer that the next obstacle asks for, if it is time to. Call it each frame.
void PickRacer(Driver& game);
/// Races until the finish line or a wipeout.
void Race(Driver& game);

}  // namespace wt::playtest

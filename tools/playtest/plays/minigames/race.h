#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// From a booted game to the intro of one of a city's tracks.
void EnterRace(Driver& game, int world, int level = 0);
/// From the race area of a city to the intro of its next track.
void OpenRace(Driver& game);
/// From the intro, through the countdown.
void StartRace(Driver& game);
/// Taps the racer that the next obstacle asks for, if it is time to. Call it each frame.
void PickRacer(Driver& game);
/// Races until the finish line or a wipeout.
void Race(Driver& game);
/// From the panel after a race, through any ad and the intro of the next track, back to town.
void LeaveRace(Driver& game);

}  // namespace wt::playtest

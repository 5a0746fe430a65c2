#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Restarts a booted game with the player standing at a point (x, z) of a city, as if it had been saved there,
/// and closes any offer that greets them.
void StartAt(Driver& game, int world, Vec2 point);

/// Closes whatever has a "Close" button over the home screen, until the joystick can be reached.
void CloseOffers(Driver& game);

}  // namespace wt::playtest

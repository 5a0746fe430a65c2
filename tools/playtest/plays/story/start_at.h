#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// Restarts a booted game with the player standing at a point (x, z) of a city, as if it had been saved there,
/// and closes any offer that greets them.
void StartAt(Driver& game, int world, Vec2 point);

/// Takes the player through the door of a room of the city on show, and waits until they can walk in it.
void EnterRoom(Driver& game, int room);

/// Closes whatever has a "Close" button over the home screen, until the joystick can be reached.
void CloseOffers(Driver& game);

}  // namespace wt::playtest

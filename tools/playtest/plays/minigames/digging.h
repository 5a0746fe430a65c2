#pragma once

#include "playtest/driver.h"

namespace wt::playtest {

/// From the digging area into the quarry, until the player can walk.
void EnterQuarry(Driver& game);
/// From the camp down to the foot of the ladder.
void ClimbIntoPit(Driver& game);
/// Walks straight to a point (x, z) of the quarry. False when something is in the way.
bool WalkInQuarry(Driver& game, Vec2 point);
/// Up the ladder if need be, and out to the city.
void LeaveQuarry(Driver& game);

/// The point of the excavation grid that the player digs at, in screenshot pixels.
Vec2 ExcavationSite();
/// Pays for the first excavation of the coral quay's grid, and waits until its find can be claimed.
void Excavate(Driver& game);

/// The whole first visit, from the digging area and back to it with the artifact.
void FindArtifact(Driver& game);

}  // namespace wt::playtest

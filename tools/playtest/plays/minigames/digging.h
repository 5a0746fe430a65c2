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

/// The whole first visit, from the digging area and back to it with the artifact.
void FindArtifact(Driver& game);

}  // namespace wt::playtest

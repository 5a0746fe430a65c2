#pragma once

// The way on that a character's words name, as the player stands now. Each character names one target, and the target
// names the next: a player who went their own way may have done a character's target already, and is then told of the
// first thing along the way that is still to do.

#include <string>

namespace wt {

struct GuideData;

/// Whether the player has beaten, caught or passed a character of a city (room -1) or of one of its rooms.
bool IsDealtWith(int world, int room, int character);

/// The pointer whose target the player still has to do: the speaker's own while its target waits, else the first one
/// further along the way whose target waits. A place with a room behind its door waits while anyone in the room does.
/// Null when the speaker names no way on, or everything along it is done.
const GuideData* WayOnFrom(int world, int room, int speaker);

/// The dialogue key of the line to say in place of those that name the speaker's own target, when that is done
/// already and something further along the way waits; empty while the speaker's own words hold.
std::string LineForTheWayOn(int world, int room, int speaker);

}  // namespace wt

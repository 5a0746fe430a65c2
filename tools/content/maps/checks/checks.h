#pragma once

#include <vector>

#include "content/maps/checks/walk_map.h"
#include "content/maps/source/place.h"

// Each check stops the build at the first line that would lock the game or cheat the player.

namespace wt::content {

/// Triggers keep apart, walkers have a clear way, and every area has the ground that it needs.
void CheckPlacement(const Place& place, const WalkMap& walk);
/// Everything can be reached in story order, no gate can be walked round, and nobody can fall off.
void CheckWalk(const Place& place, const std::vector<Place>& all, const WalkMap& walk);
/// Doors, roads, leaders and the characters that the story names are all there.
void CheckWorld(const std::vector<Place>& all);

/// Where meeting the character begins.
Zone FirstTrigger(const PlacedCharacter& character);
Zone TriggerOf(const PlacedArea& area);
/// Where the player first stands.
Vec2 ArrivalSpot(const Place& place);
/// The jumps by surf board and by hook.
std::vector<WalkMap::Crossing> Crossings(const Place& place);

/// How far out a surfer lands from the shore point.
inline constexpr float kSurfLanding = 2.4f;
/// The longest throw of the hook that a course may ask for.
inline constexpr float kHookReach = 3.3f;

}  // namespace wt::content

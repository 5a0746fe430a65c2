#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/maps/source/place.h"

namespace wt::content {

/// A number in 0..1 that depends only on a cell and a purpose, so that an edit changes nothing far from it.
float Roll(IVec2 at, int purpose);
/// Pieces are combined in squares small enough for most of a city to be culled.
int ChunkAt(Vec2 point);
/// The grid with the margin that cameras can see beyond it.
CellRange DressedRange(const Place& place);

/// Plants over the ground that buildings would hide from the camera.
void PlantBehindBuildings(Place& place, const MapKit& kit);

/// Adds the ground tiles, decks and water.
void LayGround(const Place& place, MapLayoutDataConfig& layout);
/// Adds the props, and the trees, hedges, fences, grass and flowers that the grid calls for.
void Dress(const Place& place, const MapKit& kit, MapLayoutDataConfig& layout);
/// The floor, the walls around everything walkable, and the props' bodies.
std::vector<MapColliderDataConfig> BuildColliders(const Place& place, const MapKit& kit);

/// `starter` picks the line-ups that differ by starter.
MapLayoutDataConfig BuildOutdoors(const Place& place, const MapKit& kit, const std::string& starter = {});
IndoorLayoutDataConfig BuildRoom(const Place& place, const MapKit& kit);

}  // namespace wt::content

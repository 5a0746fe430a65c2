#pragma once

#include "game/world/maps/catalogue/map_catalogue.h"

namespace wt {

/// Every tile of a theme: surfaces with their rounded edges, banks, cliffs, decks, grass and flowers.
PieceDictionary<MapLayoutTileGameObject> GroundTiles(const ThemeData& theme);

}  // namespace wt

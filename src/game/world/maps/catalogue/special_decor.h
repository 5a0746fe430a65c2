#pragma once

#include "game/world/maps/catalogue/map_catalogue.h"

namespace wt {

/// The decor that does something, and so is never combined: barriers, hook poles and tour volumes.
PieceDictionary<MapLayoutDecorGameObject> SpecialDecor();

}  // namespace wt

#pragma once

#include "game/minigames/race/race_catalogue.h"

namespace wt::race {

ModuleRaceDataSO ModuleTemplates(MapRaceType theme);

/// The tag that floats over the player's racer.
Object& BuildPlayerMarker(Object& parent);

}  // namespace wt::race

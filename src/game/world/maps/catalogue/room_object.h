#pragma once

#include "engine/scene/template.h"
#include "game/world/maps/layout/map_catalogue_data.h"

namespace wt {

class IndoorGameObject;

/// A room's floor, walls, rugs and furniture as the parts of one object.
Template<IndoorGameObject> RoomTemplate(const RoomData& room);

}  // namespace wt

#pragma once

#include "engine/render/geometry/bounds.h"
#include "engine/scene/template.h"
#include "game/world/maps/layout/map_catalogue_data.h"

namespace wt {

class IndoorGameObject;

/// A room's floor, walls, rugs and furniture as the parts of one object.
Template<IndoorGameObject> RoomTemplate(const RoomData& room);

/// The floor and walls of a room about its middle, from the foot of its outer walls to their tops, and its square
/// before the door if it has one: what the room camera frames.
Bounds RoomShellBounds(const RoomData& room);

}  // namespace wt

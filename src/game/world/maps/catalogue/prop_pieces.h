#pragma once

#include "engine/scene/template.h"
#include "game/world/maps/catalogue/map_pieces.h"
#include "game/world/maps/layout/map_catalogue_data.h"

namespace wt {

/// Vertex colours under the toon light: the material of every prop.
MapMaterialsPtr PropMaterials();

/// Adds a prop's model and its blob shadow to a piece, at a pose within it.
void AddProp(MapPiece& piece, const PropData& prop, Vec3 position = kZero, float yaw = 0);

Template<MapLayoutDecorGameObject> PropTemplate(const PropData& prop);

}  // namespace wt

#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/geometry/mesh.h"
#include "game/world/maps/layout/map_catalogue_data.h"

namespace wt {

/// How to make the small things that lie on the ground in a theme's colours, by tile key.
std::map<std::string, std::function<Mesh()>> GroundDetails(const ThemeData& theme);

}  // namespace wt

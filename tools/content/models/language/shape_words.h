#pragma once

#include "content/models/geometry/solids.h"
#include "content/models/language/call.h"

/// Turns the lines that name a solid or a decal into geometry, in the line's own space.
namespace wt::content::models {

struct SolidShape {
    Surface surface;
    std::vector<Vec4> spine;  ///< The line through its middle, from `along` 0 to 1.
    bool closed = true;
};

bool IsSolid(std::string_view verb);
SolidShape MakeSolid(Call& call, Fineness fineness);

bool IsDecal(std::string_view verb);
/// Convex pieces.
std::vector<Polygon> MakeDecal(Call& call, Fineness fineness);

}  // namespace wt::content::models

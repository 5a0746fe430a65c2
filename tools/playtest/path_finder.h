#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace wt::playtest {

/// Points (x, z) that lead a walker round the solids of the shown map, and round the triggers that the goal does not
/// lie in where that is possible. It ends as near to `goal` as one can stand; empty when that is far off.
std::vector<Vec2> FindPath(const Object& walker, Vec2 goal);

}  // namespace wt::playtest

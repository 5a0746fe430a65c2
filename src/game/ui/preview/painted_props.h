#pragma once

#include <map>
#include <string>

#include "engine/math/color.h"

namespace wt {

/// The props that are made white for their scene to paint as it draws them, each with one paint that it gives them in
/// play: the earth blocks and clods of the pit in a dig layer's colour, its flagstones in their tones, and a board
/// square's top in its kind's colour.
const std::map<std::string, Color>& PaintedProps();

}  // namespace wt

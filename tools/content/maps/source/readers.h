#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/maps/source/place.h"
#include "game/core/data/tables/config_rows.h"

namespace wt::content {

/// Adds the `prop` and `theme` lines of a source. Props come before the themes that plant them.
void ReadKit(const Line& source, MapKit& kit);

/// Finds a grid by its name, or fails at that word.
using GridFinder = std::function<Grid(const Value& name)>;

/// Reads a `city`, `room`, `arena` or `intro` line. The place points into `kit`.
Place ReadPlace(const Line& line, const MapKit& kit, const GridFinder& findGrid);

/// Gives the characters of one place the parts that a `cast` line has for them, and adds their words to `dialogue`.
void ReadCast(const Line& line, std::vector<Place>& places, std::vector<DialogTextConfig>& dialogue);

inline Color ColorOf(const Value& value) {
    const auto [r, g, b, a] = value.Rgba();
    return {r, g, b, a};
}

/// Fails when the kit has no such prop.
const std::string& PropName(const Value& value, const MapKit& kit);

}  // namespace wt::content

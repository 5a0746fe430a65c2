#pragma once

#include <map>

#include "engine/scene/template.h"
#include "game/world/maps/layout/layout_enums.h"

namespace wt {

class SpecialArea;
struct SpecialAreaDataConfig;
struct SpecialAreaDataRuntime;

using SpecialAreaDictionary = std::map<SpecialAreaType, Template<SpecialArea>>;

SpecialAreaDictionary OutdoorAreaTemplates();
/// The kinds that keep no progress, and so may stand in a room.
SpecialAreaDictionary IndoorAreaTemplates();

/// Builds the area of a layout row under `holder`. Null when its kind has no template.
SpecialArea* PlaceArea(const SpecialAreaDictionary& templates, const SpecialAreaDataConfig& row,
                       SpecialAreaDataRuntime* record, Object& holder);

}  // namespace wt

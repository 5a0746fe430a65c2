#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace wt::towers {

/// How far each of the fighters' labels (screen areas, y up) must rise so that no two overlap, with `gap` between
/// them. The lowest label on the screen, the nearest fighter's, stays; each one above it rises past those below it
/// that it would cover. `ranks`, when given, take the place of the labels' lower edges in that order: the lowest
/// rank stays. The lifts come in the order of `labels`, and are 0 or more.
std::vector<float> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks = {});

}  // namespace wt::towers

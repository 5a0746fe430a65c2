#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace wt::towers {

/// A label's way round those below it: the second may step this far to a side, within `across` (screen x), rather
/// than rise.
struct Sidestep {
    float step = 0;
    Vec2 across{-1e9f, 1e9f};
};

/// How far each of the fighters' labels (screen areas, y up) must move so that no two overlap, with `gap` between
/// them. The lowest label on the screen, the nearest fighter's, stays; each one above it rises past those below it
/// that it would cover, or steps aside by `aside.step` where that spares it more rise than half the step, or keeps it
/// off one of the other fighters' `faces` (one for each label, when given). `ranks`, when given, take the place of the
/// labels' lower edges in that order: the lowest rank stays. The moves come in the order of `labels`; each rise is 0
/// or more.
std::vector<Vec2> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks = {},
                               Sidestep aside = {}, std::span<const Area> faces = {});

}  // namespace wt::towers

#include "game/modes/tower/rules/label_spread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wt::towers {
namespace {

/// How far the label must rise to clear those placed, with `gap` between.
float RiseToClear(Area label, std::span<const Area> placed, float gap) {
    const float from = label.min.y;
    // Each rise clears one placed label for good, so this ends within as many rounds as there are of them.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Area& below : placed) {
            const bool across = label.min.x < below.max.x && below.min.x < label.max.x;
            if (!across || label.min.y >= below.max.y + gap || label.max.y + gap <= below.min.y) continue;
            const float rise = below.max.y + gap - label.min.y;
            label.min.y += rise;
            label.max.y += rise;
            moved = true;
        }
    }
    return label.min.y - from;
}

Area Moved(const Area& area, Vec2 by) {
    return {area.min + by, area.max + by};
}

}  // namespace

std::vector<Vec2> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks, Sidestep aside) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return ranks.empty() ? labels[i].min.y : ranks[i]; });

    std::vector<Vec2> moves(labels.size(), Vec2(0));
    std::vector<Area> placed;
    for (const int i : order) {
        Vec2 best(0, RiseToClear(labels[i], placed, gap));
        // A step aside is taken only where it spares a rise of more than half the step: a label keeps nearer its
        // fighter, and does not swing from side to side for a pixel's gain.
        constexpr float kStepCost = 0.5f;  // Of a rise of the same pixels.
        for (const float side : {-aside.step, aside.step}) {
            const Area stepped = Moved(labels[i], {side, 0});
            if (side == 0 || stepped.min.x < aside.across.x || stepped.max.x > aside.across.y) continue;
            const float rise = RiseToClear(stepped, placed, gap);
            if (rise + kStepCost * std::abs(side) < best.y) best = {side, rise};
        }
        moves[i] = best;
        placed.push_back(Moved(labels[i], best));
    }
    return moves;
}

}  // namespace wt::towers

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

/// What a step aside costs against a rise of the same pixels: a label keeps nearer its fighter, and does not swing
/// from side to side for a pixel's gain.
constexpr float kStepCost = 0.5f;

Area Moved(const Area& area, Vec2 by) {
    return {area.min + by, area.max + by};
}

}  // namespace

std::vector<Vec2> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks, Sidestep aside,
                               std::span<const Area> faces) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return ranks.empty() ? labels[i].min.y : ranks[i]; });

    std::vector<Vec2> moves(labels.size(), Vec2(0));
    std::vector<Area> placed;
    for (const int i : order) {
        const Area& label = labels[i];
        // Covering another fighter's face costs as much as two rises: a label steps aside to spare it where it can,
        // but does not climb into a column far from its own fighter.
        const float faceCost = 2 * (label.max.y - label.min.y + gap);
        const auto cost = [&](Vec2 move) {
            const Area at = Moved(label, move);
            bool onAFace = false;
            for (std::size_t j = 0; j < faces.size(); ++j) onAFace |= static_cast<int>(j) != i && faces[j].Overlaps(at);
            return move.y + kStepCost * std::abs(move.x) + (onAFace ? faceCost : 0);
        };
        Vec2 best(0, RiseToClear(label, placed, gap));
        for (const float side : {-aside.step, aside.step}) {
            const Area stepped = Moved(label, {side, 0});
            if (side == 0 || stepped.min.x < aside.across.x || stepped.max.x > aside.across.y) continue;
            const Vec2 move(side, RiseToClear(stepped, placed, gap));
            if (cost(move) < cost(best)) best = move;
        }
        moves[i] = best;
        placed.push_back(Moved(label, best));
    }
    return moves;
}

}  // namespace wt::towers

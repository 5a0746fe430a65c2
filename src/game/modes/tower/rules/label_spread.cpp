#include "game/modes/tower/rules/label_spread.h"

#include <algorithm>
#include <numeric>

namespace wt::towers {

std::vector<float> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return ranks.empty() ? labels[i].min.y : ranks[i]; });

    std::vector<float> lifts(labels.size(), 0);
    std::vector<Area> placed;
    for (const int i : order) {
        Area label = labels[i];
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
        lifts[i] = label.min.y - labels[i].min.y;
        placed.push_back(label);
    }
    return lifts;
}

}  // namespace wt::towers

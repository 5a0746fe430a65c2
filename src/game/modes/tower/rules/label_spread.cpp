#include "game/modes/tower/rules/label_spread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wt::towers {
namespace {

/// What a step aside costs against a rise of the same pixels: a label keeps nearer its fighter, and does not swing
/// from side to side for a pixel's gain.
constexpr float kStepCost = 0.5f;
/// In the label's own heights: what covering another fighter's face, its body or the interface costs, what hanging
/// under the feet costs, and what changing sides costs.
constexpr float kFaceCost = 2;
constexpr float kBodyCost = 10;
constexpr float kFixedCost = 100;
constexpr float kBelowCost = 1;
constexpr float kSwitchCost = 1;
/// A label reads as the label of a fighter that stands within this many of its heights under or over it, unless its
/// own fighter stands there too; what that misreading costs, in the label's heights.
constexpr float kMisreadHeights = 1.5f;
constexpr float kMisreadCost = 3;
/// Whole steps aside that a label may take.
constexpr int kMostSteps = 3;

Area Moved(const Area& area, Vec2 by) {
    return {area.min + by, area.max + by};
}

/// How far the label must move along `way` (1 up, -1 down) to clear `obstacles`, with `gap` between.
float ClearAlong(Area label, std::span<const Area> obstacles, float gap, float way) {
    const float from = label.min.y;
    // Each move clears one obstacle for good, so this ends within as many rounds as there are of them.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Area& other : obstacles) {
            const bool across = label.min.x < other.max.x + gap && other.min.x < label.max.x + gap;
            if (other.IsEmpty() || !across || label.min.y >= other.max.y + gap || label.max.y + gap <= other.min.y)
                continue;
            const float move = way > 0 ? other.max.y + gap - label.min.y : other.min.y - gap - label.max.y;
            label = Moved(label, {0, move});
            moved = true;
        }
    }
    return label.min.y - from;
}

bool OverlapsAny(const Area& at, std::span<const Area> areas) {
    return std::ranges::any_of(areas, [&](const Area& area) { return area.Overlaps(at); });
}

bool OnAFace(const Area& at, std::span<const Area> faces, int own) {
    for (std::size_t j = 0; j < faces.size(); ++j) {
        if (static_cast<int>(j) != own && faces[j].Overlaps(at)) return true;
    }
    return false;
}

/// One label's place among those placed before it.
class Placing {
public:
    Placing(int label, std::span<const Area> labels, float gap, const Surroundings& around,
            std::span<const Area> placed)
        : i_(label), label_(labels[label]), gap_(gap), height_(label_.max.y - label_.min.y + gap), around_(around) {
        for (std::size_t j = 0; j < around.bodies.size(); ++j) {
            if (around.bodyOf[j] == label) {
                feet_ = std::min(feet_, around.bodies[j].min.y);
                own_.push_back(around.bodies[j]);
            } else {
                others_.push_back(around.bodies[j]);
            }
        }
        labelsOnly_.assign(placed.begin(), placed.end());
        withBodies_ = labelsOnly_;
        withBodies_.insert(withBodies_.end(), others_.begin(), others_.end());
        wasBelow_ = !around.wasBelow.empty() && around.wasBelow[label];
    }

    Vec2 Best(const Sidestep& aside) {
        Consider({0, ClearAlong(label_, labelsOnly_, gap_, 1)});
        for (const float side : Sides(aside)) {
            const Area stepped = Moved(label_, {side, 0});
            if (stepped.min.x < aside.across.x || stepped.max.x > aside.across.y) continue;
            for (const std::vector<Area>* obstacles : {&labelsOnly_, &withBodies_}) {
                Consider({side, ClearAlong(stepped, *obstacles, gap_, 1)});
                if (feet_ >= 1e9f) continue;
                // Under the feet, with its top a gap below them.
                const float drop = std::min(feet_ - gap_ - label_.max.y, -1.0f);
                const float further = ClearAlong(Moved(stepped, {0, drop}), *obstacles, gap_, -1);
                Consider({side, drop + further}, -further);
            }
        }
        return best_;
    }

private:
    /// The steps aside that are tried: none, whole steps each way, and those that bring an edge of the label just
    /// past an edge of something in the way, as far as the most whole steps.
    std::vector<float> Sides(const Sidestep& aside) const {
        std::vector<float> sides{0};
        if (aside.step == 0) return sides;
        const float most = kMostSteps * aside.step;
        for (int n = 1; n <= kMostSteps; ++n) sides.insert(sides.end(), {-n * aside.step, n * aside.step});
        // Only what stands about as high as the label, or a little over it, where it would go.
        const float low = label_.min.y - height_, high = label_.max.y + kMostSteps * height_;
        for (const Area& other : withBodies_) {
            if (other.max.y < low || other.min.y > high) continue;
            for (const float side : {other.min.x - gap_ - label_.max.x, other.max.x + gap_ - label_.min.x}) {
                if (std::abs(side) <= most) sides.push_back(std::round(side));
            }
        }
        std::ranges::sort(sides);
        sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
        return sides;
    }

    /// `travel` is how far it moves from its place over the head, or under the feet.
    void Consider(Vec2 move, std::optional<float> travel = {}) {
        const Area at = Moved(label_, move);
        const bool below = IsBelow(move);
        const Area beside{{at.min.x, at.min.y - kMisreadHeights * height_},
                          {at.max.x, at.max.y + kMisreadHeights * height_}};
        const bool misread = OverlapsAny(beside, others_) && !OverlapsAny(beside, own_);
        const float shares = kFaceCost * OnAFace(at, around_.faces, i_) + kBodyCost * OverlapsAny(at, others_) +
                             kFixedCost * OverlapsAny(at, around_.fixed) + kBelowCost * below + kMisreadCost * misread +
                             kSwitchCost * (!around_.wasBelow.empty() && below != wasBelow_);
        const float cost = travel.value_or(move.y) + kStepCost * std::abs(move.x) + height_ * shares;
        if (cost < bestCost_) {
            best_ = move;
            bestCost_ = cost;
        }
    }

    int i_;
    Area label_;
    float gap_, height_;
    const Surroundings& around_;
    float feet_ = 1e9f;
    bool wasBelow_ = false;
    std::vector<Area> own_, others_, labelsOnly_, withBodies_;
    Vec2 best_{0};
    float bestCost_ = 1e30f;
};

}  // namespace

std::vector<Vec2> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks, Sidestep aside,
                               const Surroundings& around) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return ranks.empty() ? labels[i].min.y : ranks[i]; });

    std::vector<Vec2> moves(labels.size(), Vec2(0));
    std::vector<Area> placed(around.fixed.begin(), around.fixed.end());
    for (const int i : order) {
        moves[i] = Placing(i, labels, gap, around, placed).Best(aside);
        placed.push_back(Moved(labels[i], moves[i]));
    }
    return moves;
}

}  // namespace wt::towers

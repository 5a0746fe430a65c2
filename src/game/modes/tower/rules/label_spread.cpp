#include "game/modes/tower/rules/label_spread.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <span>

namespace wt::towers {
namespace {

/// What a step aside costs against a rise of the same pixels: a label keeps nearer its fighter, and does not swing
/// from side to side for a pixel's gain.
constexpr float kStepCost = 0.5f;
/// In the label's own heights: what covering another fighter's face, its body or the interface costs, what lying
/// further from its own fighter than a player can follow costs, what hanging under the feet costs, and what changing
/// sides costs.
constexpr float kFaceCost = 2;
constexpr float kBodyCost = 10;
constexpr float kFixedCost = 100;
constexpr float kFarCost = 8;
constexpr float kBelowCost = 1;
constexpr float kSwitchCost = 1;
/// A label reads as the label of a fighter that stands within this many of its heights under or over it, unless its
/// own fighter stands there too; what that misreading costs, in the label's heights.
constexpr float kMisreadHeights = 1.5f;
constexpr float kMisreadCost = 3;
/// In the label's own heights: what lying nearer another labelled fighter than its own costs, as over that one's head,
/// where a player takes it for that one's: more than covering a bystander's shoes.
constexpr float kNearerOtherCost = 12;
/// Whole steps aside that a label may take.
constexpr int kMostSteps = 3;
/// Steps aside that are weighed for one label, the shortest first: in the thick of a heap the edges of the bodies
/// around it give many more, each a little further off, and weighing them all made the dearest frames.
constexpr std::size_t kMostSides = 24;

Area Moved(const Area& area, Vec2 by) {
    return {area.min + by, area.max + by};
}

bool Across(const Area& label, const Area& other, float gap) {
    return label.min.x < other.max.x + gap && other.min.x < label.max.x + gap;
}

/// What stands in the labels' way, each with the label whose fighter it belongs to (or -1), kept sorted so that one
/// sweep finds how far a label must move to clear it all: by the lower edge for a label that rises, by the upper edge
/// for one that drops. It grows as the labels are placed, one after another.
class InTheWay {
public:
    struct Obstacle {
        Area area;
        int of = -1;
    };

    /// All at once, sorted once rather than one insertion at a time; `of` is empty or gives the label of each.
    explicit InTheWay(std::span<const Area> areas, std::span<const int> of = {}) {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            if (!areas[i].IsEmpty()) rising_.push_back({areas[i], of.empty() ? -1 : of[i]});
        }
        falling_ = rising_;
        std::ranges::stable_sort(rising_, {}, LowerEdge);
        std::ranges::stable_sort(falling_, std::greater{}, UpperEdge);
    }

    void Add(const Area& area, int of = -1) {
        if (area.IsEmpty()) return;
        const Obstacle obstacle{area, of};
        rising_.insert(std::ranges::upper_bound(rising_, area.min.y, {}, LowerEdge), obstacle);
        falling_.insert(std::ranges::upper_bound(falling_, area.max.y, std::greater{}, UpperEdge), obstacle);
    }

    const std::vector<Obstacle>& All() const { return rising_; }

    /// How far the label must move along `way` (1 up, -1 down) to clear them, with `gap` between, leaving out what
    /// belongs to the label `own`: to the nearest place where it is clear, as a label passes nothing that it could have
    /// stopped short of.
    float ClearAlong(Area label, float gap, float way, int own = -2) const {
        const float from = label.min.y;
        if (way > 0) {
            for (const auto& [other, of] : rising_) {
                // This one and all after it stand above the label.
                if (label.max.y + gap <= other.min.y) break;
                if (of != own && Across(label, other, gap) && label.min.y < other.max.y + gap)
                    label = Moved(label, {0, other.max.y + gap - label.min.y});
            }
        } else {
            for (const auto& [other, of] : falling_) {
                if (other.max.y + gap <= label.min.y) break;
                if (of != own && Across(label, other, gap) && other.min.y < label.max.y + gap)
                    label = Moved(label, {0, other.min.y - gap - label.max.y});
            }
        }
        return label.min.y - from;
    }

private:
    static float LowerEdge(const Obstacle& o) { return o.area.min.y; }
    static float UpperEdge(const Obstacle& o) { return o.area.max.y; }

    std::vector<Obstacle> rising_, falling_;
};

/// Pixels between two areas, across the nearer of the two ways; none where they overlap.
float Apart(const Area& a, const Area& b) {
    const Vec2 gap = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return std::max(gap.x, gap.y);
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
    /// `labelsOnly` holds what is fixed and the labels placed before, `withBodies` the fighters' bodies as well.
    Placing(int label, std::span<const Area> labels, float gap, const Surroundings& around, const InTheWay& labelsOnly,
            const InTheWay& withBodies)
        : i_(label),
          label_(labels[label]),
          gap_(gap),
          height_(label_.max.y - label_.min.y + gap),
          around_(around),
          labelsOnly_(labelsOnly),
          withBodies_(withBodies) {
        for (std::size_t j = 0; j < around.bodies.size(); ++j) {
            const Area& band = around.bodies[j];
            if (around.bodyOf[j] == label) {
                feet_ = std::min(feet_, band.min.y);
                own_.push_back(band);
                body_ = {glm::min(body_.min, band.min), glm::max(body_.max, band.max)};
            } else {
                others_.push_back(band);
            }
            if (around.nearestOwn && around.bodyOf[j] >= 0 && around.bodyOf[j] != label) {
                Area& other = labelled_[around.bodyOf[j]];
                other = other.IsEmpty() ? band : Area{glm::min(other.min, band.min), glm::max(other.max, band.max)};
            }
        }
        wasBelow_ = !around.wasBelow.empty() && around.wasBelow[label];
    }

    Vec2 Best(const Sidestep& aside) {
        Consider({0, labelsOnly_.ClearAlong(label_, gap_, 1)});
        const std::pair<const InTheWay*, int> sets[] = {{&labelsOnly_, -2}, {&withBodies_, i_}};
        for (const float side : Sides(aside)) {
            // Nothing that follows costs less than the step itself.
            if (kStepCost * std::abs(side) >= bestCost_) continue;
            const Area stepped = Moved(label_, {side, 0});
            if (stepped.min.x < aside.across.x || stepped.max.x > aside.across.y) continue;
            // What is in the way of the labels alone is also in the way of the labels and the bodies together, so
            // the second climbs and drops at least as far as the first: where that alone costs more than the best
            // so far, the second is not worked out.
            const float steps = kStepCost * std::abs(side);
            const float drop = std::min(feet_ - gap_ - label_.max.y, -1.0f);  // Its top a gap under the feet.
            const float under = height_ * (kBelowCost + kSwitchCost * (!around_.wasBelow.empty() && !wasBelow_));
            const float over = height_ * kSwitchCost * (!around_.wasBelow.empty() && wasBelow_);
            float rise = 0, further = 0;
            for (const auto& [obstacles, own] : sets) {
                if (steps + rise + over < bestCost_) {
                    rise = obstacles->ClearAlong(stepped, gap_, 1, own);
                    Consider({side, rise});
                }
                if (feet_ >= 1e9f || steps - further + under >= bestCost_) continue;
                further = obstacles->ClearAlong(Moved(stepped, {0, drop}), gap_, -1, own);
                Consider({side, drop + further}, -further);
            }
            // In a heap there is often no room over the head: the lowest place clear of the others from the middle
            // of its own body up, beside it or on its own head.
            if (feet_ >= 1e9f || steps + under >= bestCost_) continue;
            const float middle = (body_.min.y + body_.max.y - label_.min.y - label_.max.y) / 2;
            if (middle >= 0) continue;
            for (const float way : {1.0f, -1.0f}) {
                const float beside = middle + withBodies_.ClearAlong(Moved(stepped, {0, middle}), gap_, way, i_);
                if (beside < 0) Consider({side, beside}, -beside);
            }
        }
        return best_;
    }

    /// Whether the best place found lies over another fighter's body, or far from its own.
    bool Troubled() const {
        const Area at = Moved(label_, best_);
        return OverlapsAny(at, others_) || (around_.near > 0 && Apart(at, body_) > around_.near);
    }

private:
    /// The steps aside that are tried: none, whole steps each way, and those that bring an edge of the label just
    /// past an edge of something in the way, as far as the most whole steps.
    std::vector<float> Sides(const Sidestep& aside) const {
        std::vector<float> sides{0};
        if (aside.step == 0) return sides;
        const float most = kMostSteps * aside.step;
        for (int n = 1; n <= kMostSteps; ++n) sides.insert(sides.end(), {-n * aside.step, n * aside.step});
        // Only what stands about as high as the label, or a little over it, where it would go: over the head, or
        // from the middle of the body up.
        const float middle = feet_ < 1e9f ? (body_.min.y + body_.max.y) / 2 : label_.min.y;
        const float low = std::min(label_.min.y, middle) - height_, high = label_.max.y + kMostSteps * height_;
        for (const auto& [other, of] : withBodies_.All()) {
            if (of == i_ || other.max.y < low || other.min.y > high) continue;
            for (const float side : {other.min.x - gap_ - label_.max.x, other.max.x + gap_ - label_.min.x}) {
                if (std::abs(side) <= most) sides.push_back(std::round(side));
            }
        }
        // The shortest steps first, to the left of two as long: once a cheap place is found, the longer steps cost
        // more than it and are not worked out.
        std::ranges::sort(sides, {}, [](float side) { return std::pair(std::abs(side), side); });
        sides.erase(std::unique(sides.begin(), sides.end()), sides.end());
        if (sides.size() > kMostSides) sides.resize(kMostSides);
        return sides;
    }

    /// `travel` is how far it moves from its place over the head, or under the feet. The costs are added cheapest
    /// first, and a place stops being weighed once it costs more than the best so far.
    void Consider(Vec2 move, std::optional<float> travel = {}) {
        const bool below = IsBelow(move);
        float cost = travel.value_or(move.y) + kStepCost * std::abs(move.x) +
                     height_ * (kBelowCost * below + kSwitchCost * (!around_.wasBelow.empty() && below != wasBelow_));
        const Area at = Moved(label_, move);
        const auto add = [&](float shares, auto&& inTheWay) {
            if (cost < bestCost_ && inTheWay()) cost += height_ * shares;
            return cost < bestCost_;
        };
        const bool cheaper = add(kFixedCost, [&] { return OverlapsAny(at, around_.fixed); }) &&
                             add(kFarCost, [&] { return around_.near > 0 && Apart(at, body_) > around_.near; }) &&
                             add(kBodyCost, [&] { return OverlapsAny(at, others_); }) &&
                             add(kMisreadCost,
                                 [&] {
                                     const Area beside{{at.min.x, at.min.y - kMisreadHeights * height_},
                                                       {at.max.x, at.max.y + kMisreadHeights * height_}};
                                     return OverlapsAny(beside, others_) && !OverlapsAny(beside, own_);
                                 }) &&
                             add(kFaceCost, [&] { return OnAFace(at, around_.faces, i_); }) &&
                             add(kNearerOtherCost, [&] { return IsNearerAnother(at); });
        if (!cheaper) return;
        best_ = move;
        bestCost_ = cost;
    }

    /// Whether the label there lies nearer the body of another fighter that wears a label than its own.
    bool IsNearerAnother(const Area& at) const {
        if (!around_.nearestOwn || body_.IsEmpty()) return false;
        const float own = Apart(at, body_);
        return std::ranges::any_of(labelled_, [&](const auto& other) { return Apart(at, other.second) < own; });
    }

    int i_;
    Area label_;
    float gap_, height_;
    const Surroundings& around_;
    float feet_ = 1e9f;
    bool wasBelow_ = false;
    const InTheWay& labelsOnly_;
    const InTheWay& withBodies_;
    std::vector<Area> own_, others_;
    std::map<int, Area> labelled_;        ///< Round the bodies of the other fighters that wear a label, by label.
    Area body_{Vec2(1e9f), Vec2(-1e9f)};  ///< Round its own fighter's bands.
    Vec2 best_{0};
    float bestCost_ = 1e30f;
};

/// What stands in the way before any label is placed: what is fixed, and that with the fighters' bodies.
struct Ground {
    InTheWay labelsOnly;
    InTheWay withBodies;

    explicit Ground(const Surroundings& around)
        : labelsOnly(around.fixed), withBodies(Everything(around), Owners(around)) {}

private:
    static std::vector<Area> Everything(const Surroundings& around) {
        std::vector<Area> everything(around.fixed.begin(), around.fixed.end());
        everything.insert(everything.end(), around.bodies.begin(), around.bodies.end());
        return everything;
    }
    static std::vector<int> Owners(const Surroundings& around) {
        std::vector<int> owners(around.fixed.size(), -1);
        owners.insert(owners.end(), around.bodyOf.begin(), around.bodyOf.end());
        return owners;
    }
};

/// The labels placed one after another, each among those before it.
struct Spread {
    std::vector<Vec2> moves;
    std::vector<int> troubled;  ///< Those that found no place clear near their fighters, in turn.

    /// Stops short once `mostTroubled` of them are boxed in, as a turn that boxes in that many is of no use.
    static Spread InTurn(std::span<const int> order, std::span<const Area> labels, float gap, const Sidestep& aside,
                         const Surroundings& around, Ground ground, std::size_t mostTroubled = SIZE_MAX) {
        Spread spread{.moves = std::vector<Vec2>(labels.size(), Vec2(0))};
        for (const int i : order) {
            Placing placing(i, labels, gap, around, ground.labelsOnly, ground.withBodies);
            spread.moves[i] = placing.Best(aside);
            if (placing.Troubled()) spread.troubled.push_back(i);
            if (spread.troubled.size() >= mostTroubled) break;
            ground.labelsOnly.Add(Moved(labels[i], spread.moves[i]));
            ground.withBodies.Add(Moved(labels[i], spread.moves[i]));
        }
        return spread;
    }
};

/// `first` in their turn, then the rest of `order`.
std::vector<int> FirstThen(std::span<const int> first, std::span<const int> order) {
    std::vector<int> turn(first.begin(), first.end());
    std::ranges::copy_if(order, std::back_inserter(turn), [&](int i) { return std::ranges::count(first, i) == 0; });
    return turn;
}

}  // namespace

std::vector<Vec2> SpreadLabels(std::span<const Area> labels, float gap, std::span<const float> ranks, Sidestep aside,
                               const Surroundings& around, SpreadHistory* history) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return ranks.empty() ? labels[i].min.y : ranks[i]; });
    const Ground ground(around);
    SpreadHistory none;
    SpreadHistory& kept = history ? *history : none;
    if (kept.labels != labels.size()) kept = {.labels = labels.size()};
    // The turn that served last time, for as long as it boxes nobody in.
    if (!kept.first.empty()) {
        Spread again = Spread::InTurn(FirstThen(kept.first, order), labels, gap, aside, around, ground, 1);
        if (again.troubled.empty()) return again.moves;
        kept.first.clear();
    }
    Spread spread = Spread::InTurn(order, labels, gap, aside, around, ground);
    if (spread.troubled.empty()) return spread.moves;
    // The boxed in, who found no place clear near their fighters, choose first, and the others make way where they
    // have room: the turn that leaves fewer of them boxed in wins.
    Spread again =
        Spread::InTurn(FirstThen(spread.troubled, order), labels, gap, aside, around, ground, spread.troubled.size());
    if (again.troubled.size() >= spread.troubled.size()) return spread.moves;
    kept.first = spread.troubled;
    return again.moves;
}

}  // namespace wt::towers

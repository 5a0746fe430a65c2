#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "engine/engine.h"

namespace wt {

class Camera;

/// How the group of the player, the follower and whoever or whatever stands at hand shows between the home screen's
/// button columns, in screen pixels along x.
struct AtHandView {
    float low, high;      ///< The group's leftmost and rightmost pixels.
    float left, right;    ///< The gap between the columns.
    float pixelsPerUnit;  ///< Along x, at the player's depth.

    /// Units along x that the view must move for the group's middle to meet the gap's.
    float Aside() const { return ((low + high) - (left + right)) / 2 / pixelsPerUnit; }
    /// The least that the view must move along x, in units, for the group to lie within the gap, less a margin by
    /// each column; as `Aside` when the group is wider than that.
    float Within() const;
    /// How many times the group is wider than the gap, less a margin by each column.
    float Fill() const;
};

/// Nothing while no one and nothing stands within reach of the player. Of those at hand, the view takes in whoever the
/// player may talk to, or else the nearest, and then the nearer first as long as the group is no more than `mostFill`
/// times as wide as the gap, as far as the camera can widen.
std::optional<AtHandView> ViewAtHand(const Camera& camera, Vec3 player,
                                     float mostFill = std::numeric_limits<float>::infinity());

}  // namespace wt

#pragma once

#include <limits>
#include <optional>
#include <utility>

#include "engine/engine.h"

namespace wt {

class Camera;

/// How the group of the player, the follower and whoever or whatever stands at hand shows between the home screen's
/// button columns, in screen pixels along x, and between its bars, along y.
struct AtHandView {
    float low, high;       ///< The group's leftmost and rightmost pixels.
    float left, right;     ///< The gap between the columns.
    float pixelsPerUnit;   ///< Along x, at the player's depth.
    float bottom, top;     ///< The group's lowest and highest pixels, feet to the tags and buttons over their heads.
    float floor, ceiling;  ///< The stretch between the joystick and the top bar.
    float pixelsPerUnitForward;  ///< Down the screen, at the player's feet, as the view moves a unit along z.

    /// Units along x that the view must move for the group's middle to meet the gap's.
    float Aside() const { return ((low + high) - (left + right)) / 2 / pixelsPerUnit; }
    /// The least that the view must move along x, in units, for the group to lie within the gap, less a margin by
    /// each column; as `Aside` when the group is wider than that.
    float Within() const;
    /// How many times the group is wider than the gap, less a margin by each column.
    float Fill() const;
    /// Where the view, which has moved `moved` units along z, is best moved to, from where it stood before: as little
    /// as lets the group lie between the bars, less a margin by each; where it is taller than that, as far as brings
    /// its middle to theirs.
    float Forward(float moved) const;
};

/// Screen pixels by which a point moves down the screen as the camera moves a unit forward.
float PixelsPerUnitForward(const Camera& camera, Vec3 point);

/// The screen pixel along y up to which the thing shows: the top of its name tag, or of the talk button over one who
/// offers talk, or else of its head.
float ShownTop(const Camera& camera, const Object& thing);

/// Nothing while no one and nothing stands within reach of the player. Of those at hand, the view takes in whoever the
/// player may talk to, or else the nearest, and then, across the screen, the nearer first as long as the group is no
/// more than `mostFill` times as wide as the gap, as far as the camera can widen.
std::optional<AtHandView> ViewAtHand(const Camera& camera, Vec3 player,
                                     float mostFill = std::numeric_limits<float>::infinity());

}  // namespace wt

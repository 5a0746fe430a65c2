#pragma once

#include "content/models/geometry/surface.h"

/// The kit's solid shapes, in their own space and without normals.
namespace wt::content::models {

/// How finely a shape is cut.
struct Fineness {
    float tolerance = 1;  ///< How far a facet may lie from the true curve.
    int sides = 0;        ///< When not 0, that many around, whatever the tolerance.

    int Around(float radius, int fewest) const { return sides ? sides : SidesFor(radius, tolerance, fewest); }
    /// Segments in a quarter turn.
    int Quarter(float radius) const { return std::max(1, Around(radius, 4) / 4); }
};

struct TubeStyle {
    float wide = 1;      ///< Stretches the cross-section sideways.
    bool blunt = false;  ///< Flat ends in place of round ones.
};

/// Centred. `boxy`, 0..1, pushes it out towards a rounded box.
Surface Ball(Vec3 radii, float boxy, Fineness fineness);
/// Centred, with edges rounded by `round`.
Surface Box(Vec3 size, float round, Fineness fineness);
/// A profile of (radius, height) from the bottom up, closed to the axis and turned about y through `arc` degrees.
/// Corners sharper than `creaseDegrees` stay sharp.
Surface Lathe(std::vector<Vec2> profile, float creaseDegrees, float arc, Fineness fineness);
/// A path of (x, y, z, radius).
Surface Tube(const std::vector<Vec4>& path, TubeStyle style, Fineness fineness);
/// A ring that lies flat around y; its cross-section has the radii (outwards, up).
Surface Torus(float radius, Vec2 section, Fineness fineness);
/// Grows along y and faces z. Sizes are whole; it is widest at `peak` (0..1), and its edges come forward by `cup`.
Surface Leaf(Vec3 size, float peak, float cup, Fineness fineness);
/// An outline in xy, extruded to both sides. Empty when the outline crosses itself.
Surface Slab(const Polygon& outline, float thickness);
/// The same, blown up like a cushion.
Surface Puff(const Polygon& outline, float thickness);
/// One side only, looking up.
Surface Sheet(const Polygon& outline);

/// The place at `along`, 0..1 of a path's length.
Vec4 PointAlong(const std::vector<Vec4>& path, float along);

}  // namespace wt::content::models

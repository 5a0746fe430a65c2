#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

/// Curves and flat polygons. Lengths in the kit are centimetres.
namespace wt::content::models {

/// Runs anticlockwise with x right and y up.
using Polygon = std::vector<Vec2>;

/// How many sides keep a circle within `tolerance` of round.
int SidesFor(float radius, float tolerance, int fewest);

/// A smooth curve through the points, with no more points than `tolerance` needs. A doubled point is a corner.
/// With `keepControls`, every given point stays.
std::vector<Vec4> SmoothCurve(const std::vector<Vec4>& points, bool closed, float tolerance, bool keepControls = false);

float Cross(Vec2 a, Vec2 b);
/// Without repeated points, and turned anticlockwise.
Polygon Tidied(Polygon polygon);
bool IsConvex(const Polygon& polygon);
Polygon Ellipse(Vec2 radii, int sides);
/// Centred on the origin; `steps` segments round each corner.
Polygon RoundedRectangle(Vec2 halfSize, float radius, int steps);
/// A line of that width as a run of convex pieces. A tapered one narrows towards its ends.
std::vector<Polygon> Stroke(const std::vector<Vec2>& path, float width, bool tapered);
/// What is left of a convex polygon on the left of the line from `a` to `b`.
Polygon ClipLeftOf(const Polygon& polygon, Vec2 a, Vec2 b);
/// Corner indices of well-shaped triangles; empty when the outline crosses itself.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);
float DistanceToEdge(const Polygon& polygon, Vec2 point);

}  // namespace wt::content::models

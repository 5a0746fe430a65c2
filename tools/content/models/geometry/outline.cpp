/*
 * Makes and reworks the flat outlines and curves that shapes are built from. Curves are sampled
 * densely and then thinned to a tolerance; polygons are drawn, stroked, clipped and cut into
 * triangles. The sign of Cross decides on which side a point lies, so the polygon tests here
 * expect counterclockwise order, which Tidied establishes. kTiny is the shared margin for lengths
 * and areas that count as zero.
 */
#include "content/models/geometry/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wt::content::models {
namespace {

constexpr int kMostSides = 28;
constexpr int kSamplesPerSpan = 8;
constexpr float kTiny = 1e-4f;

template <class V>
float DistanceToSegment(V point, V a, V b) {
    // The floor avoids a division by zero: when a and b coincide, the result is the distance to a.
    const float t = Clamp01(glm::dot(point - a, b - a) / std::max(glm::dot(b - a, b - a), kTiny));
    return glm::distance(point, a + (b - a) * t);
}

/// Adds the points strictly between `first` and `last` that the curve cannot do without.
void Simplify(const std::vector<Vec4>& dense, int first, int last, float tolerance, std::vector<Vec4>& out) {
    // Finds the point farthest from the chord and, if it is out of tolerance, splits there. Left
    // half, point, right half keeps the output in order; the two ends are for the caller to add.
    int worst = -1;
    float error = tolerance;
    for (int index = first + 1; index < last; ++index) {
        const float distance = DistanceToSegment(dense[index], dense[first], dense[last]);
        if (distance > error) {
            error = distance;
            worst = index;
        }
    }
    if (worst < 0) return;
    Simplify(dense, first, worst, tolerance, out);
    out.push_back(dense[worst]);
    Simplify(dense, worst, last, tolerance, out);
}

/// Leans towards the shorter neighbour and never outruns the span, so that uneven spacing makes no loops.
Vec4 TangentAt(Vec4 before, Vec4 point, Vec4 after, float spanLength) {
    const float in = glm::distance(before, point);
    const float out = glm::distance(point, after);
    // At the ends of an open curve `before` or `after` repeats the point, and the plain step to
    // the other neighbour serves as the tangent.
    if (in < kTiny || out < kTiny) return after - before;
    return ((point - before) / in * out + (after - point) / out * in) / (in + out) * (spanLength * 1.15f);
}

bool Holds(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    return Cross(b - a, point - a) >= -kTiny && Cross(c - b, point - b) >= -kTiny && Cross(a - c, point - c) >= -kTiny;
}

}  // namespace

int SidesFor(float radius, float tolerance, int fewest) {
    // A side strays from its circle by about radius * (pi / sides)^2 / 2, solved here for the
    // sides. Radius 8 at tolerance 0.1 gives 20. The tolerance must be above zero and `fewest` no
    // more than kMostSides.
    return std::clamp(RoundToInt(kPi * std::sqrt(std::abs(radius) / (2 * tolerance))), fewest, kMostSides);
}

std::vector<Vec4> SmoothCurve(const std::vector<Vec4>& points, bool closed, float tolerance, bool keepControls) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    std::vector<Vec4> dense;
    for (int span = 0; span < (closed ? count : count - 1); ++span) {
        const Vec4 from = at(span);
        const Vec4 to = at(span + 1);
        const float length = glm::distance(from, to);
        if (length < kTiny) continue;
        const Vec4 leaving = TangentAt(at(span - 1), from, to, length);
        const Vec4 arriving = TangentAt(from, to, at(span + 2), length);
        for (int sample = 0; sample < kSamplesPerSpan; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerSpan;
            // A cubic Hermite curve, which is exactly `from` at t = 0. The point `to` is left to
            // the next span.
            dense.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    dense.push_back(at(closed ? 0 : count - 1));

    const int last = static_cast<int>(dense.size()) - 1;
    // Each span adds eight samples, so that stride lands on the control points and keeps them.
    // Otherwise an open curve is thinned as one run and may lose controls that lie within
    // tolerance. A closed one starts and ends at the same point, which leaves no chord to measure
    // by.
    const int stride = keepControls || closed ? kSamplesPerSpan : last;
    std::vector<Vec4> curve;
    for (int first = 0; first < last; first += stride) {
        curve.push_back(dense[first]);
        Simplify(dense, first, first + stride, tolerance, curve);
    }
    if (!closed) curve.push_back(dense.back());
    return curve;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Polygon Tidied(Polygon polygon) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 10 * kTiny; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
    if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();
    // Sums to twice the signed area, which is negative for a clockwise polygon. IsConvex and
    // Triangulate depend on the order set here.
    float area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::ranges::reverse(polygon);
    return polygon;
}

bool IsConvex(const Polygon& polygon) {
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = polygon[(i + 1) % count];
        if (Cross(corner - polygon[i], polygon[(i + 2) % count] - corner) < -kTiny) return false;
    }
    return true;
}

Polygon Ellipse(Vec2 radii, int sides) {
    Polygon polygon;
    for (int side = 0; side < sides; ++side) {
        // The half step centres a side, not a corner, at the top: 4 sides with equal radii give an
        // upright square.
        const float angle = 2 * kPi * (side + 0.5f) / sides;
        polygon.push_back(radii * Vec2(-std::sin(angle), std::cos(angle)));
    }
    return polygon;
}

Polygon RoundedRectangle(Vec2 halfSize, float radius, int steps) {
    constexpr std::array<std::array<float, 2>, 4> kCorners = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    Polygon polygon;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = (halfSize - radius) * Vec2(kCorners[corner][0], kCorners[corner][1]);
        for (int step = 0; step <= steps; ++step) {
            // Each corner is an arc of steps + 1 points, so 2 steps give 12 points in all. `steps`
            // must be at least 1.
            const float angle = kPi / 2 * (corner + static_cast<float>(step) / steps);
            polygon.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return polygon;
}

std::vector<Polygon> Stroke(const std::vector<Vec2>& path, float width, bool tapered) {
    constexpr float kTaperedEnd = 0.55f;
    constexpr float kSharpestMitre = 0.6f;
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Vec2> offsets;
    offsets.reserve(path.size());
    for (int i = 0; i <= last; ++i) {
        const Vec2 in = Normalized(path[i] - path[std::max(i - 1, 0)]);
        const Vec2 out = Normalized(path[std::min(i + 1, last)] - path[i]);
        const Vec2 along = Normalized(in + out);
        const bool end = i == 0 || i == last;
        // In a bend the offset grows to keep the stroke's width: a right angle gives 1 / 0.71 =
        // 1.41, and the floor of 0.6 stops it at 1.67. A tapered path of just two points keeps its
        // full width.
        const float stretch =
            end ? (tapered && last > 1 ? kTaperedEnd : 1) : 1 / std::max(glm::dot(along, in), kSharpestMitre);
        offsets.push_back(Vec2(-along.y, along.x) * (width / 2 * stretch));
    }
    std::vector<Polygon> pieces;
    pieces.reserve(offsets.size());
    for (int i = 0; i < last; ++i) {
        pieces.push_back(Tidied(
            {path[i] - offsets[i], path[i + 1] - offsets[i + 1], path[i + 1] + offsets[i + 1], path[i] + offsets[i]}));
    }
    return pieces;
}

Polygon ClipLeftOf(const Polygon& polygon, Vec2 a, Vec2 b) {
    Polygon kept;
    kept.reserve(polygon.size() + 1);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = Cross(b - a, from - a);
        const float toSide = Cross(b - a, to - a);
        if (fromSide >= 0) kept.push_back(from);
        // Strictly opposite signs, so a point on the line is kept once and not added again. With
        // sides 3 and -1 the cut falls 3/4 of the way along.
        if (fromSide * toSide < 0) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    while (left.size() > 3) {
        // Cutting off the ear with the shortest chord first leaves chords that run across the shape, not along it.
        std::array<int, 3> best{-1};
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::array ear = {left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
            const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
            // Dents and straight corners are no ears, and neither is a corner whose chord is no
            // shorter than the best so far.
            if (Cross(b - a, c - b) <= kTiny || glm::distance(a, c) >= shortest) continue;
            const auto blocks = [&](int other) {
                return !std::ranges::count(ear, other) && Holds(a, b, c, polygon[other]);
            };
            if (std::ranges::any_of(left, blocks)) continue;
            best = ear;
            shortest = glm::distance(a, c);
        }
        if (best[0] < 0) break;
        triangles.push_back(best);
        std::erase(left, best[1]);
    }
    // What is left is one triangle, or points in a line.
    for (std::size_t i = 2; i < left.size(); ++i) {
        const float area = Cross(polygon[left[i - 1]] - polygon[left[0]], polygon[left[i]] - polygon[left[0]]);
        // A triangle that faces backwards means that the ears ran out early, as on a clockwise
        // outline; the empty list reports it.
        if (area < -100 * kTiny) return {};
        triangles.push_back({left[0], left[i - 1], left[i]});
    }
    return triangles;
}

float DistanceToEdge(const Polygon& polygon, Vec2 point) {
    // Also the result for an empty polygon. The distance carries no sign, so it does not tell
    // inside from outside.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, polygon[i], polygon[(i + 1) % polygon.size()]));
    }
    return nearest;
}

}  // namespace wt::content::models

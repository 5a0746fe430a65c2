/*
 * Builds triangle surfaces for simple solids, most of them by stacking rings of points and zipping
 * neighbouring rings together. Ball, Box, Tube, Torus and Leaf list their rings and pass them to
 * Loft, while Lathe calls Bridge itself because it picks a smoothing group for each stretch of its
 * profile. Slab, Puff and Sheet start from a triangulated outline instead. Faces point outwards as
 * long as the rings follow one another along the shape and run from the front towards the right.
 * Normals are not set here, and faces without area, such as those at a pole, are left for
 * CalculateNormals to drop.
 */
#include "content/models/geometry/solids.h"

#include <algorithm>
#include <cmath>

namespace wt::content::models {
namespace {

// Smallest divisor, so that a path without length or a cushion without height doesn't divide by
// zero.
constexpr float kTiny = 1e-3f;

/// Seen from further along the shape, it runs from the front towards the right. It is closed.
using Ring = std::vector<Corner>;

/// Joins two rings, which may differ in their number of points, like a zip.
void Bridge(Surface& surface, const Ring& lower, const Ring& upper, int group = 0, bool closed = true) {
    // A closed ring has a step back to its first point; an open strip has one step fewer than
    // points.
    const std::size_t lowerSteps = lower.size() - !closed;
    const std::size_t upperSteps = upper.size() - !closed;
    for (std::size_t i = 0, j = 0; i < lowerSteps || j < upperSteps;) {
        const Corner& low = lower[i % lower.size()];
        const Corner& high = upper[j % upper.size()];
        // Steps along the ring whose next point comes sooner as a share of its ring, compared
        // without dividing. With 4 points below and 2 above, the steps go lower, lower, upper,
        // lower, lower, upper: six triangles, one for each step. Once one side is used up, the
        // other takes the rest.
        const bool alongLower = j == upperSteps || (i < lowerSteps && (i + 1) * upper.size() <= (j + 1) * lower.size());
        // Both kinds of step give the same winding. The references `low` and `high` were bound
        // before the index moves, so they still mean the old points.
        surface.push_back({{low, alongLower ? lower[++i % lower.size()] : upper[++j % upper.size()], high}, group});
    }
}

Surface Loft(const std::vector<Ring>& rings) {
    Surface surface;
    for (std::size_t i = 1; i < rings.size(); ++i) Bridge(surface, rings[i - 1], rings[i]);
    return surface;
}

// The half step turns the ring so that a flat side faces the front, not a corner: with 4 sides the
// points lie at 45, 135, 225 and 315 degrees.
Ring Circle(Vec3 centre, Vec3 right, Vec3 front, int sides, float along = 0) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * kPi * (side + 0.5f) / sides;
        ring.push_back({centre + right * std::sin(angle) + front * std::cos(angle), along});
    }
    return ring;
}

// A fan from the first point, so the ring must be convex. The top and the bottom need opposite
// windings to look away from the solid.
void Cap(Surface& surface, const Ring& ring, bool isTop, int group) {
    for (std::size_t i = 2; i < ring.size(); ++i) {
        surface.push_back({{ring[0], ring[isTop ? i - 1 : i], ring[isTop ? i : i - 1]}, group});
    }
}

/// A polygon with few sides looks thinner than its circle.
float Fattened(int sides) {
    // Scales the corners out until corners and side middles average the true radius. With 4 sides
    // the factor is about 1.17, which puts the corners at 1.17 and the middles at 0.83.
    return 2 / (1 + std::cos(kPi / sides));
}

// Replaces whatever `along` the corners had, so it has to run after the last change of shape.
Surface MeasuredUpwards(Surface surface) {
    const Bounds bounds = BoundsOf(surface);
    for (Face& face : surface) {
        for (Corner& corner : face.corners) corner.along = InverseLerp(bounds.min.y, bounds.max.y, corner.position.y);
    }
    return surface;
}

/// From the start to each point, as a share of the whole.
std::vector<float> SharesOfLength(const std::vector<Vec4>& path) {
    std::vector<float> shares{0};
    for (std::size_t i = 1; i < path.size(); ++i) {
        shares.push_back(shares.back() + glm::distance(Vec3(path[i - 1]), Vec3(path[i])));
    }
    // Lengths ignore the radius in w. If the points all coincide, the shares stay 0.
    const float whole = std::max(shares.back(), kTiny);
    for (float& share : shares) share /= whole;
    return shares;
}

/// Rings that close a tube's end, from the end outwards.
std::vector<Ring> Dome(const Ring& rim, Vec3 centre, Vec3 bulge, int steps) {
    std::vector<Ring> rings;
    for (int step = 1; step <= steps; ++step) {
        const float angle = kPi / 2 * step / steps;
        Ring& ring = rings.emplace_back(rim);
        // The last ring gets an exact 0, as the cosine of a rounded quarter turn may not be quite
        // 0 and would leave a pinhole. The rim itself is not repeated, so the steps start at 1.
        const float width = step == steps ? 0 : std::cos(angle);
        for (Corner& corner : ring)
            corner.position = centre + (corner.position - centre) * width + bulge * std::sin(angle);
    }
    return rings;
}

// The back is the front mirrored in z = 0. Mirroring turns a triangle inside out, hence the
// swapped last two corners.
void AddBothSides(Surface& surface, Vec3 a, Vec3 b, Vec3 c, int frontGroup, int backGroup) {
    const Vec3 flip(1, 1, -1);
    surface.push_back({{Corner{a}, Corner{b}, Corner{c}}, frontGroup});
    surface.push_back({{Corner{a * flip}, Corner{c * flip}, Corner{b * flip}}, backGroup});
}

}  // namespace

Surface Ball(Vec3 radii, float boxy, Fineness fineness) {
    const float width = std::max(radii.x, radii.z);
    const int sides = fineness.Around(width, 4);
    // From pole to pole is half a turn, so there are about half as many bands as points around: 8
    // around give 4 bands. A ball that is flat in y gets fewer, by averaging its height with its
    // larger radius.
    const int bands = std::max(2, (fineness.Around((std::max(width, radii.y) + radii.y) / 2, 4) + 1) / 2);
    // A pole is a ring of one point; Bridge then makes a fan and one triangle without area.
    std::vector<Ring> rings{{Corner{-kUp}}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * band / bands;
        // Rings near the poles need fewer points.
        const int count = std::max(std::min(sides, 5), RoundToInt(sides * std::pow(std::sin(angle), 0.7f)));
        const float radius = std::sin(angle) * Fattened(count);
        rings.push_back(Circle(-kUp * std::cos(angle), kRight * radius, kForward * radius, count));
    }
    rings.push_back({Corner{kUp}});
    Surface surface = Loft(rings);
    const float power = 2 + 4 * boxy;
    // Shapes a unit ball first and applies the radii last. At `boxy` 1 the power is 6, and a point
    // halfway between two axes moves from 0.71 to about 0.89 of each radius.
    Warp(surface, [&](Vec3 point) {
        // The division below would pull the points back onto the unit ball when the power is 2,
        // and so undo Fattened.
        if (boxy <= 0) return point * radii;
        const Vec3 powers = glm::pow(glm::abs(point), Vec3(power));
        return point * radii / std::pow(powers.x + powers.y + powers.z, 1 / power);
    });
    return MeasuredUpwards(std::move(surface));
}

Surface Box(Vec3 size, float round, Fineness fineness) {
    const Vec3 half = size / 2.0f;
    if (round <= 0) return Slab(Tidied(RoundedRectangle(half, 0, 1)), size.z);

    // A larger rounding than the smallest half size would make opposite edges overlap.
    round = std::min({round, half.x, half.y, half.z});
    const int steps = fineness.Quarter(round);
    std::vector<Ring> rings;
    for (const int end : {-1, 1}) {
        for (int step = 0; step <= steps; ++step) {
            // Counts down at the bottom and up at the top, so that heights rise throughout. For a
            // height of 10, a rounding of 2 and 2 steps they are -5, -4.41, -3, 3, 4.41 and 5; the
            // straight wall is the gap from -3 to 3.
            const int fromSide = end < 0 ? steps - step : step;
            const float angle = kPi / 2 * fromSide / steps;
            const float radius = fromSide == steps ? 0 : round * std::cos(angle);
            const float height = end * (half.y - round + round * std::sin(angle));
            Ring& ring = rings.emplace_back();
            // The outline is built with z as its x and x as its y, which makes its anticlockwise
            // run go from the front towards the right, as a ring must.
            for (const Vec2& point : RoundedRectangle(Vec2(half.z, half.x) - round + radius, radius, steps)) {
                ring.push_back({{point.y, height, point.x}});
            }
        }
    }
    Surface surface = Loft(rings);
    Cap(surface, rings.front(), false, 0);
    Cap(surface, rings.back(), true, 0);
    return MeasuredUpwards(std::move(surface));
}

Surface Lathe(std::vector<Vec2> profile, float creaseDegrees, float arc, Fineness fineness) {
    // A profile given from the top down would turn the faces inwards.
    if (profile.front().y > profile.back().y) std::ranges::reverse(profile);
    const bool whole = arc >= 360;
    // The widest point sets the count for the whole profile, so the rings match point for point.
    const int around = fineness.Around(std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x, 4);
    const int sides = whole ? around : std::max(1, CeilToInt(around * arc / 360));
    // A fixed number of sides or a partial turn keeps the exact radius.
    const float fat = fineness.sides || !whole ? 1 : Fattened(sides);
    const auto ringAt = [&](Vec2 point) {
        const float radius = std::max(point.x, 0.0f) * fat;
        if (whole) return Circle(kUp * point.y, kRight * radius, kForward * radius, sides);
        Ring ring;
        for (int side = 0; side <= sides; ++side) {
            // A partial turn is centred on the front and has a point at both ends: 90 degrees in 3
            // sides gives -45, -15, 15 and 45.
            const float angle = arc * kDegToRad * (static_cast<float>(side) / sides - 0.5f);
            ring.push_back({{radius * std::sin(angle), point.y, radius * std::cos(angle)}});
        }
        return ring;
    };

    Surface surface;
    int group = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        // Groups don't share normals, so a new one leaves a hard edge at this profile point.
        if (i > 1 &&
            Angle(Vec3(profile[i - 1] - profile[i - 2], 0), Vec3(profile[i] - profile[i - 1], 0)) > creaseDegrees)
            ++group;
        Bridge(surface, ringAt(profile[i - 1]), ringAt(profile[i]), group, whole);
    }
    // The caps have groups of their own, which keeps their rims sharp. Where the profile ends on
    // the axis, the cap has no area.
    Cap(surface, ringAt(profile.front()), false, -1);
    Cap(surface, ringAt(profile.back()), true, -2);
    // A part of a turn is closed by a flat wall between its two edges.
    for (std::size_t i = 1; !whole && i < profile.size(); ++i) {
        const Ring lower = ringAt(profile[i - 1]);
        const Ring upper = ringAt(profile[i]);
        // Running from the last edge back to the first continues the ring's direction, so the wall
        // looks away from the arc.
        Bridge(surface, {lower.back(), lower.front()}, {upper.back(), upper.front()}, -3, false);
    }
    return MeasuredUpwards(std::move(surface));
}

Surface Tube(const std::vector<Vec4>& path, TubeStyle style, Fineness fineness) {
    const int last = static_cast<int>(path.size()) - 1;
    const float thickest = std::ranges::max(path, {}, [](Vec4 point) { return point.w; }).w;
    const int sides = fineness.Around(thickest * std::max(style.wide, 1.0f), 3);
    const std::vector<float> shares = SharesOfLength(path);
    // The mean direction of the segments before and after a point. At an end one of them is zero,
    // and the other decides alone.
    const auto heading = [&](int i) {
        return Normalized(Normalized(Vec3(path[i] - path[std::max(i - 1, 0)])) +
                          Normalized(Vec3(path[std::min(i + 1, last)] - path[i])));
    };

    std::vector<Ring> rings;
    // The first sideways direction must not be parallel to the path, or nothing would remain of it
    // after the projection below.
    Vec3 right = std::abs(heading(0).x) > 0.9f ? kForward : kRight;
    for (int i = 0; i <= last; ++i) {
        // Carries the direction on from the ring before and only straightens it against the new
        // heading, so the tube doesn't twist between rings.
        right = Normalized(right - heading(i) * glm::dot(right, heading(i)));
        const float radius = std::max(path[i].w, 0.0f) * Fattened(sides);
        rings.push_back(
            Circle(path[i], right * radius * style.wide, glm::cross(right, heading(i)) * radius, sides, shares[i]));
    }
    if (style.blunt) {
        Surface surface = Loft(rings);
        Cap(surface, rings.front(), false, -1);
        Cap(surface, rings.back(), true, -2);
        return surface;
    }
    const auto dome = [&](int i, float outwards) {
        const int steps = std::max(1, (fineness.Around(path[i].w, 3) + 2) / 4);
        // Round ends reach beyond the path by the radius there.
        return Dome(rings[i], path[i], heading(i) * (outwards * path[i].w), steps);
    };
    const std::vector<Ring> start = dome(0, -1);
    const std::vector<Ring> end = dome(last, 1);
    // Both domes are made before this insertion, because it shifts the indices they read in
    // `rings`. The start dome goes in reversed, tip first.
    rings.insert(rings.begin(), start.rbegin(), start.rend());
    rings.insert(rings.end(), end.begin(), end.end());
    return Loft(rings);
}

Surface Torus(float radius, Vec2 section, Fineness fineness) {
    const int around = fineness.Around(radius + section.x, 5);
    const int sides = SidesFor(std::max(section.x, section.y), fineness.tolerance, 3);
    std::vector<Ring> rings;
    // The first ring comes again at the end to close the section; the remainder gives it exactly
    // the same angle.
    for (int side = 0; side <= sides; ++side) {
        const float angle = 2 * kPi * (side % sides) / sides;
        const float reach = radius + section.x * std::cos(angle);
        rings.push_back(Circle(kUp * (section.y * std::sin(angle)), kRight * reach, kForward * reach, around));
    }
    return MeasuredUpwards(Loft(rings));
}

Surface Leaf(Vec3 size, float peak, float cup, Fineness fineness) {
    const int steps = std::max(1, (fineness.Around((size.x + size.y) / 2, 4) + 1) / 5);
    std::vector<Ring> rings;
    for (int step = -steps; step <= steps; ++step) {
        // A round heel below the widest place, and a pointed tip above it.
        const float away = std::abs(step) / static_cast<float>(steps);
        // With 2 steps and a peak of 0.4 the heights are 0, 0.12, 0.4, 0.7 and 1, and the widths
        // 0, 0.71, 1, 0.75 and 0.
        const float height = step < 0 ? peak * (1 - std::sin(away * kPi / 2)) : peak + (1 - peak) * away;
        const float width = away >= 1 ? 0 : step < 0 ? std::cos(away * kPi / 2) : 1 - away * away;
        const Vec3 middle = kUp * (height * size.y);
        const Vec3 edge(width * size.x / 2, 0, width * cup);
        const Vec3 rib = kForward * (width * size.z / 2);
        rings.push_back({{middle + rib}, {middle + edge}, {middle - rib}, {middle + edge * Vec3(-1, 1, 1)}});
    }
    Surface surface = Loft(rings);
    // Front and back get separate groups, or their normals would blend round the thin edge.
    for (Face& face : surface) face.smoothGroup = face.AreaNormal().z > 0;
    return MeasuredUpwards(std::move(surface));
}

Surface Slab(const Polygon& outline, float thickness) {
    constexpr float kCreaseDegrees = 40;
    const float front = thickness / 2;
    Surface surface;
    for (const auto& [a, b, c] : Triangulate(outline)) {
        AddBothSides(surface, {outline[a], front}, {outline[b], front}, {outline[c], front}, -1, -2);
    }
    // Without triangles there must be no walls either.
    if (surface.empty()) return surface;
    int group = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // A bend of more than 40 degrees starts a new group. Wall groups are 0 or more, so they
        // don't blend with the lids at -1 and -2.
        if (Angle(Vec3(from - before, 0), Vec3(to - from, 0)) > kCreaseDegrees) ++group;
        Bridge(surface, {{{from, -front}}, {{to, -front}}}, {{{from, front}}, {{to, front}}}, group, false);
    }
    return MeasuredUpwards(std::move(surface));
}

Surface Puff(const Polygon& outline, float thickness) {
    const int count = static_cast<int>(outline.size());
    Surface surface;
    // Each triangle is cut at the middles of its inner edges, and those points are raised by their room.
    for (const std::array<int, 3>& triangle : Triangulate(outline)) {
        std::vector<Vec3> rim;
        std::vector<Vec3> middles;
        for (int i = 0; i < 3; ++i) {
            const int from = triangle[i];
            const int to = triangle[(i + 1) % 3];
            rim.emplace_back(outline[from], 0);
            // Neighbours on the outline form an outer edge, which stays at height 0 and is not
            // cut.
            if ((from + 1) % count == to) continue;
            const Vec2 middle = (outline[from] + outline[to]) / 2.0f;
            // The root makes the cushion rise steeply at its rim and level off inside. Both
            // triangles at an inner edge compute the same middle, so no gap opens.
            rim.push_back(middles.emplace_back(middle, std::sqrt(DistanceToEdge(outline, middle))));
        }
        const Vec2 centre = (outline[triangle[0]] + outline[triangle[1]] + outline[triangle[2]]) / 3.0f;
        // With 0 or 3 inner edges the fan starts at a raised centre, with 1 or 2 at the first
        // middle. That middle is in the rim too, which gives two triangles without area.
        const bool hasHub = middles.size() % 3 == 0;
        const Vec3 hub = hasHub ? Vec3(centre, std::sqrt(DistanceToEdge(outline, centre))) : middles.front();
        for (std::size_t i = 0; i < rim.size(); ++i)
            AddBothSides(surface, hub, rim[i], rim[(i + 1) % rim.size()], 0, 1);
    }
    const float stretch = thickness / std::max(BoundsOf(surface).Size().z, kTiny);
    Warp(surface, [&](Vec3 point) { return point * Vec3(1, 1, stretch); });
    return MeasuredUpwards(std::move(surface));
}

Surface Sheet(const Polygon& outline) {
    const auto lying = [&](int index) { return Corner{{outline[index].x, 0, outline[index].y}}; };
    Surface surface;
    // Laying y onto z reverses the turn, so b and c swap to make the sheet look up.
    for (const auto& [a, b, c] : Triangulate(outline)) surface.push_back({{lying(a), lying(c), lying(b)}});
    return surface;
}

// The path needs two points or more. The radius is blended too: with shares 0, 0.25 and 1, `along`
// 0.5 lies a third of the way through the second segment.
Vec4 PointAlong(const std::vector<Vec4>& path, float along) {
    const std::vector<float> shares = SharesOfLength(path);
    std::size_t next = 1;
    while (next + 1 < path.size() && shares[next] < along) ++next;
    return glm::mix(path[next - 1], path[next], InverseLerp(shares[next - 1], shares[next], along));
}

}  // namespace wt::content::models

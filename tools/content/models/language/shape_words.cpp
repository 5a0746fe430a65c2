/*
 * Builds the geometry that a line's verb asks for: a solid with a surface and a spine, by way of
 * the kSolids table, or the flat polygons of a decal. The makers read the numbers that
 * Call::ReadArguments has gathered, so that must run first, and they ask the call for their
 * fields, which also marks those as known. MakeSolid gives a straight spine to a shape that has
 * none, then applies the modifiers to surface and spine together, apart from `rough`, which leaves
 * the spine alone.
 */
#include "content/models/language/shape_words.h"

#include <algorithm>
#include <cmath>

namespace wt::content::models {
namespace {

constexpr float kLatheCreaseDegrees = 38;
constexpr float kCurveCreaseDegrees = 80;

/// All the arguments as one list, so that "cyl 3 10" and "cyl 3,10" are the same.
Numbers Sizes(const Call& call, std::size_t fewest, std::size_t most, std::string_view usage) {
    Numbers sizes;
    for (const Numbers& numbers : call.numbers) std::ranges::copy(numbers, std::back_inserter(sizes));
    if (sizes.size() < fewest || sizes.size() > most) call.Fail("write: {} {}", call.node.verb, usage);
    // The minimum needs at least one number, so `fewest` must not be 0.
    if (std::ranges::min(sizes) < 0) call.Fail("a size cannot be negative");
    return sizes;
}

/// One number serves all axes; of two, the first serves x and z.
Vec3 Extent(const Call& call, std::string_view usage) {
    const Numbers sizes = Sizes(call, 1, 3, usage);
    // The comparison serves as an index of 0 or 1: `3` gives 3,3,3 and `3,5` gives 3,5,3.
    return {sizes[0], sizes[sizes.size() > 1], sizes[sizes.size() > 2 ? 2 : 0]};
}

// `first` skips leading arguments such as a thickness. Unlike in Sizes, the grouping matters here:
// `1,2 3,4` is two points, while `1 2 3 4` fails.
std::vector<Vec4> Points(const Call& call, std::size_t first, std::size_t fewest) {
    std::vector<Vec4> points;
    for (std::size_t index = first; index < call.numbers.size(); ++index) {
        if (call.numbers[index].size() != 2) call.Fail("each point of a {} is two numbers", call.node.verb);
        points.emplace_back(call.numbers[index][0], call.numbers[index][1], 0, 0);
    }
    if (points.size() < fewest) call.Fail("a {} needs {} points or more", call.node.verb, fewest);
    return points;
}

float LeadingNumber(const Call& call, std::string_view meaning) {
    if (call.numbers.empty() || call.numbers[0].size() != 1)
        call.Fail("a {} begins with its {}", call.node.verb, meaning);
    return call.numbers[0][0];
}

Polygon Outline(const Call& call, std::size_t first, Fineness fineness) {
    std::vector<Vec4> points = Points(call, first, call.Flag("sym") ? 2 : 3);
    // Walks back along the given half, so that the mirrored points carry the ring on in order.
    // Points on the axis are not doubled: `0,0 2,1 0,3` gains just -2,1. Without `sym` the index
    // starts at -1 and the loop is skipped.
    for (int index = call.Flag("sym") ? static_cast<int>(points.size()) - 1 : -1; index >= 0; --index) {
        if (points[index].x != 0) points.emplace_back(-points[index].x, points[index].y, 0, 0);
    }
    if (call.Flag("curve")) points = SmoothCurve(points, true, fineness.tolerance);
    Polygon outline = Tidied({points.begin(), points.end()});
    // The triangles are thrown away, as this is just a test of the outline.
    if (Triangulate(outline).empty()) call.Fail("the outline crosses itself");
    return outline;
}

Polygon Panel(Call& call, Fineness fineness) {
    const Numbers sizes = Sizes(call, 1, 2, "width,height");
    const Vec2 half = Vec2(sizes.front(), sizes.back()) / 2.0f;
    // The corner radius is held to half the shorter side: a panel of 4,2 with a round of 3 gets 1.
    // With one size, front and back are the same number and the panel is square.
    const float round = std::min({call.Number("round", 0), half.x, half.y});
    return Tidied(RoundedRectangle(half, round, fineness.Quarter(round)));
}

/// Adds a quarter ellipse, from `fromDegrees` on, to a profile.
void AddQuarter(std::vector<Vec2>& profile, Vec2 centre, Vec2 radii, float fromDegrees, Fineness fineness) {
    // A quarter of the steps of a full circle, rounded to the nearest: 10 around gives (10 + 2) /
    // 4 = 3. At least one step remains however small the radius.
    const int steps = std::max(1, (Fineness{fineness.tolerance}.Around(std::max(radii.x, radii.y), 4) + 2) / 4);
    // Both ends are included, so n steps add n + 1 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = (fromDegrees + 90.0f * step / steps) * kDegToRad;
        profile.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
}

SolidShape Turned(Call& call, std::vector<Vec2> profile, float creaseDegrees, Fineness fineness) {
    return {Lathe(std::move(profile), creaseDegrees, call.Number("arc", 360), fineness)};
}

SolidShape Cylinder(Call& call, float bottom, float height, float top, float round, Fineness fineness) {
    if (round <= 0) return Turned(call, {{bottom, 0}, {top, height}}, 0, fineness);
    // Each rounding is held to the radius of its end and to half the height, so the two cannot
    // overlap. With radius 2, height 10 and a round of 3, it is 2.
    const float lower = std::min({round, bottom, height / 2});
    const float upper = std::min({round, top, height / 2});
    std::vector<Vec2> profile;
    // The profile runs upwards: from the underside at -90 degrees out to the wall at 0, then from
    // the wall in to the top at 90. The straight wall is the gap between the two quarters.
    AddQuarter(profile, {bottom - lower, lower}, Vec2(lower), -90, fineness);
    AddQuarter(profile, {top - upper, height - upper}, Vec2(upper), 0, fineness);
    return Turned(call, profile, 180, fineness);
}

SolidShape Swept(Call& call, std::vector<Vec4> path, Fineness fineness) {
    // Braces evaluate from left to right, so Tube has read the path before it is moved into the
    // spine.
    return {Tube(path, {call.Number("wide", 1), call.Flag("blunt")}, fineness), std::move(path)};
}

/// A point without a radius takes one between those of its neighbours.
std::vector<Vec4> TubePoints(const Call& call) {
    std::vector<Vec4> points;
    std::size_t lastRadius = 0;
    for (const Numbers& given : call.numbers) {
        // A lone number in first place is a radius at the origin. A later point may leave out its
        // radius, but the first may not.
        if (given.size() == 1 && points.empty()) {
            points.emplace_back(0, 0, 0, given[0]);
            continue;
        }
        if (given.size() != 4 && (given.size() != 3 || points.empty())) {
            call.Fail("write: tube x,y,z,radius x,y,z[,radius] ... (a lone radius starts at the origin)");
        }
        // Repeats the previous radius for now. If no later point gives one, the tube keeps it to
        // the end.
        points.emplace_back(given[0], given[1], given[2], given.size() == 4 ? given[3] : points.back().w);
        if (given.size() < 4) continue;
        const std::size_t last = points.size() - 1;
        for (std::size_t i = lastRadius + 1; i < last; ++i) {
            // Spread by the count of points, not by distance: radii of 4, none, none and 1 become
            // 4, 3, 2 and 1.
            points[i].w = Lerp(points[lastRadius].w, given[3], InverseLerp(lastRadius, last, i));
        }
        lastRadius = last;
    }
    if (points.size() < 2) call.Fail("a tube needs 2 points or more");
    return points;
}

SolidShape MakeTube(Call& call, Fineness fineness) {
    const std::vector<Vec4> points = TubePoints(call);
    if (call.Flag("sharp")) return Swept(call, points, fineness);
    return Swept(call, SmoothCurve(points, false, fineness.tolerance * 1.5f, call.node.chainLength > 1), fineness);
}

SolidShape MakeTorus(Call& call, Fineness fineness) {
    const Numbers sizes = Sizes(call, 2, 3, "radius thickness_radius[,upwards]");
    const float arc = call.Number("arc", 360);
    if (arc >= 360) return {Torus(sizes[0], {sizes[1], sizes.back()}, fineness)};
    // The arc gets its share of a full circle's steps, so 24 around and an arc of 90 give 6, with
    // no fewer than 2.
    const int steps = std::max(2, CeilToInt(fineness.Around(sizes[0], 6) * arc / 360));
    std::vector<Vec4> path;
    for (int step = 0; step <= steps; ++step) {
        // Centres the arc on +z: an arc of 90 runs from -45 to 45 degrees.
        const float angle = arc * kDegToRad * (static_cast<float>(step) / steps - 0.5f);
        path.emplace_back(sizes[0] * std::sin(angle), 0, sizes[0] * std::cos(angle), sizes[1]);
    }
    return Swept(call, path, {fineness.tolerance});
}

SolidShape MakeLathe(Call& call, Fineness fineness) {
    std::vector<Vec4> points = Points(call, 0, 2);
    if (call.Flag("curve")) points = SmoothCurve(points, false, fineness.tolerance * 1.5f);
    return Turned(call, {points.begin(), points.end()}, call.Flag("curve") ? kCurveCreaseDegrees : kLatheCreaseDegrees,
                  fineness);
}

SolidShape MakeLeaf(Call& call, Fineness fineness) {
    const Numbers sizes = Sizes(call, 2, 3, "width,length[,thickness]");
    // The thickness defaults to a quarter of the width.
    const Vec3 size(sizes[0], sizes[1], sizes.size() > 2 ? sizes[2] : sizes[0] / 4);
    // `peak` is given in percent, so its default of 40 becomes 0.4.
    return {Leaf(size, call.Number("peak", 40) / 100, call.Number("cup", 0), fineness)};
}

SolidShape MakeDome(Call& call, Fineness fineness) {
    const Vec3 radii = Extent(call, "radius[,height[,depth_radius]]");
    std::vector<Vec2> profile;
    // The quarter starts at the rim, on the ground, and rises to the tip on the axis.
    AddQuarter(profile, Vec2(0), radii, 0, fineness);
    SolidShape dome = Turned(call, profile, 180, fineness);
    // Turning gives the same radius along x and z, so the depth is stretched afterwards: `dome
    // 2,1,3` scales z by 1.5.
    Warp(dome.surface, [&](Vec3 point) { return point * Vec3(1, 1, radii.z / radii.x); });
    return dome;
}

using SolidMaker = SolidShape (*)(Call&, Fineness);

// Each maker checks its own arguments. Those that return just a surface leave the spine empty, for
// MakeSolid to fill.
const std::map<std::string_view, SolidMaker> kSolids = {
    {"ball",
     [](Call& call, Fineness fineness) {
         return SolidShape{Ball(Extent(call, "rx[,ry[,rz]]"), call.Number("boxy", 0), fineness)};
     }},
    {"box",
     [](Call& call, Fineness fineness) {
         return SolidShape{Box(Extent(call, "width[,height[,depth]]"), call.Number("round", 0), fineness)};
     }},
    {"cyl",
     [](Call& call, Fineness fineness) {
         const Numbers sizes = Sizes(call, 2, 3, "radius,height[,top_radius]");
         return Cylinder(call, sizes[0], sizes[1], sizes[sizes.size() > 2 ? 2 : 0], call.Number("round", 0), fineness);
     }},
    {"cone",
     [](Call& call, Fineness fineness) {
         const Numbers sizes = Sizes(call, 2, 2, "radius,height");
         return Cylinder(call, sizes[0], sizes[1], 0, call.Number("round", 0), fineness);
     }},
    {"capsule",
     [](Call& call, Fineness fineness) {
         const Numbers sizes = Sizes(call, 2, 3, "radius,height[,top_radius]");
         // Passes the height as the rounding, which is more than Cylinder allows, so its limits
         // round both ends as far as they can go.
         return Cylinder(call, sizes[0], sizes[1], sizes[sizes.size() > 2 ? 2 : 0], sizes[1], fineness);
     }},
    {"slab",
     [](Call& call, Fineness fineness) {
         // The thickness is argument 0, so the outline starts at 1.
         return SolidShape{Slab(Outline(call, 1, fineness), LeadingNumber(call, "thickness"))};
     }},
    {"puff",
     [](Call& call, Fineness fineness) {
         return SolidShape{Puff(Outline(call, 1, fineness), LeadingNumber(call, "thickness"))};
     }},
    {"sheet",
     [](Call& call, Fineness fineness) {
         // Three arguments or more, or `sym`, mean an outline. Otherwise the one or two numbers
         // are the width and height of a panel.
         return SolidShape{
             Sheet(call.numbers.size() > 2 || call.Flag("sym") ? Outline(call, 0, fineness) : Panel(call, fineness)),
             {},
             false};
     }},
    {"dome", MakeDome},
    {"lathe", MakeLathe},
    {"leaf", MakeLeaf},
    {"torus", MakeTorus},
    {"tube", MakeTube},
};

/// Moves the surface and the spine alike.
void Deform(SolidShape& shape, const std::function<Vec3(Vec3)>& move) {
    Warp(shape.surface, move);
    // The position moves but w, the radius of a tube's point, stays as it was.
    for (Vec4& point : shape.spine) point = Vec4(move(point), point.w);
}

Vec3 Roughened(Vec3 point, Vec3 centre, float amount) {
    // The seed comes from the position, rounded to quarter units, so vertices that share a place
    // move alike and the surface does not tear. The small offset moves round coordinates such as
    // 0.125 off the border between two cells, where tiny errors would decide.
    const glm::ivec3 cell(glm::round(point * 4.0f + 0.013f));
    const std::uint32_t seed = cell.x * 7919u + cell.y * 104729u + cell.z * 1299709u;
    // The shift lies between `amount` towards the centre and `amount` away from it.
    return point + Normalized(point - centre) * (amount * (2 * Chance(seed) - 1));
}

void ApplyModifiers(Call& call, SolidShape& shape) {
    // Measured once, before any change. The taper leaves y alone, so its heights still serve the
    // steps that follow.
    const Bounds bounds = BoundsOf(shape.surface);
    if (const Value* field = call.Find("taper")) {
        const Numbers taper = call.scope.EvaluateNumbers(*field, 1, 2);
        Deform(shape, [&](Vec3 point) {
            // The scale grows from 1 at the bottom to the full taper at the top: with 0.5, the
            // middle is at 0.75. One number serves both x and z.
            return point *
                   Lerp(kOne, {taper.front(), 1, taper.back()}, InverseLerp(bounds.min.y, bounds.max.y, point.y));
        });
    }
    if (const float amount = call.Number("rough", 0); amount != 0) {
        Warp(shape.surface, [&](Vec3 point) { return Roughened(point, bounds.Center(), amount); });
    }
    // Comes before the bend, which turns about y = 0, so that a shape standing on the ground keeps
    // its foot in place.
    if (call.Flag("up")) Deform(shape, [&](Vec3 point) { return point - kUp * bounds.min.y; });
    if (const float bend = call.Number("bend", 0) * kDegToRad; bend != 0) {
        // The radius makes the height span the whole angle. With a height of 10 from y = 0 and a
        // bend of 90, it is 6.37, and the top centre lands at y = 6.37, z = 6.37.
        const float radius = bounds.Size().y / bend;
        Deform(shape, [&](Vec3 point) {
            const float angle = point.y / radius;
            return Vec3(point.x, (radius - point.z) * std::sin(angle), radius - (radius - point.z) * std::cos(angle));
        });
    }
}

}  // namespace

bool IsSolid(std::string_view verb) {
    return kSolids.contains(verb);
}

SolidShape MakeSolid(Call& call, Fineness fineness) {
    constexpr int kSpineSteps = 8;
    // `at` throws for an unknown verb, so IsSolid should be asked first.
    SolidShape shape = kSolids.at(call.node.verb)(call, fineness);
    // Done before the modifiers, so that they shape this spine too. Its nine points let it follow
    // a bend.
    if (shape.spine.empty()) {
        const Bounds bounds = BoundsOf(shape.surface);
        // An outline may lie to one side of the axis, so the spine of a slab or puff goes through
        // its middle. The other shapes keep theirs at x = 0.
        const Vec3 middle = call.node.verb == "slab" || call.node.verb == "puff" ? bounds.Center() : kZero;
        for (int step = 0; step <= kSpineSteps; ++step) {
            shape.spine.emplace_back(middle.x, Lerp(bounds.min.y, bounds.max.y, 1.0f * step / kSpineSteps), 0, 0);
        }
    }
    ApplyModifiers(call, shape);
    return shape;
}

bool IsDecal(std::string_view verb) {
    return verb == "spot" || verb == "panel" || verb == "mark" || verb == "line";
}

std::vector<Polygon> MakeDecal(Call& call, Fineness fineness) {
    if (call.node.verb == "spot") {
        const Numbers radii = Sizes(call, 1, 2, "rx[,ry]");
        return {Ellipse({radii.front(), radii.back()}, fineness.Around(std::ranges::max(radii), 5))};
    }
    if (call.node.verb == "panel") return {Panel(call, fineness)};
    if (call.node.verb == "line") {
        // Argument 0 is the width, so the path starts at 1.
        std::vector<Vec4> path = Points(call, 1, 2);
        if (!call.Flag("sharp")) path = SmoothCurve(path, false, fineness.tolerance, true);
        return Stroke({path.begin(), path.end()}, LeadingNumber(call, "width"), !call.Flag("sharp"));
    }
    const Polygon outline = Outline(call, 0, fineness);
    // A convex outline stays whole. Any other is cut into triangles, so each polygon returned for
    // a `mark` is convex.
    if (IsConvex(outline)) return {outline};
    std::vector<Polygon> pieces;
    for (const auto& [a, b, c] : Triangulate(outline)) pieces.push_back({outline[a], outline[b], outline[c]});
    return pieces;
}

}  // namespace wt::content::models

/*
 * Works out the frame in which a line's shape stands, and how often the line repeats. Place starts
 * from the outer frame, lets PlaceOnHost move it to the host's spine or to the spot that a ray
 * hits, and then adds the line's own offset, turn and size. Rays are written in the outer frame
 * but cast in the space of the host's hull, so points and normals cross between the two.
 * CountCopies and RingTurn work from the node's fields alone, without a host.
 */
#include "content/models/placement.h"

#include <algorithm>

#include "content/models/geometry/solids.h"

namespace wt::content::models {
namespace {

constexpr std::string_view kRingFields[] = {"ringx", "ring", "ringz"};
constexpr int kMostCopies = 200;
constexpr float kFarAway = 2000;

enum class Turn { None, UpOutwards, FrontOutwards };

/// A ray, in the outer frame, that finds a place on the host.
struct Probe {
    Ray ray;
    bool fromInside;
    Turn turn;
};

Vec3 Heading(Vec2 yawPitch) {
    // Pitch is negated so that it lifts: 0,90 points straight up.
    return Euler(-yawPitch.y, yawPitch.x, 0) * kForward;
}

/// Tips y over onto `direction` by the shortest way.
Quat TipOnto(Vec3 direction) {
    const Vec3 axis = Normalized(glm::cross(kUp, direction));
    // Straight up or down leaves no axis from the cross product, and the half turn for down still
    // needs one.
    return AngleAxis(Angle(kUp, direction), axis == kZero ? kRight : axis);
}

std::optional<Probe> ReadProbe(Call& call, Vec3 centre, bool isDecal) {
    const Turn plain = isDecal ? Turn::FrontOutwards : Turn::None;
    // The first field found wins. Decals face outwards in every case, also where a solid would
    // keep its own turn.
    if (const auto on = call.Pair("on")) return Probe{{centre, Heading(*on)}, true, plain};
    if (const auto out = call.Pair("out"))
        return Probe{{centre, Heading(*out)}, true, isDecal ? plain : Turn::UpOutwards};
    if (const auto face = call.Pair("face")) return Probe{{centre, Heading(*face)}, true, Turn::FrontOutwards};
    if (const auto xy = call.Pair("front")) return Probe{{{*xy, kFarAway}, -kForward}, false, plain};
    if (const auto xy = call.Pair("back")) return Probe{{{*xy, -kFarAway}, kForward}, false, Turn::FrontOutwards};
    if (const auto zy = call.Pair("side"))
        return Probe{{{kFarAway, zy->y, zy->x}, -kRight}, false, Turn::FrontOutwards};
    if (const auto xz = call.Pair("top")) return Probe{{{xz->x, kFarAway, xz->y}, -kUp}, false, plain};
    return std::nullopt;
}

Quat TurnFor(Turn turn, Vec3 outwards) {
    constexpr float kVertical = 0.999f;
    if (turn == Turn::None) return kNoRotation;
    if (turn == Turn::UpOutwards) return TipOnto(outwards);
    // Near the vertical, up runs almost parallel to `outwards` and cannot fix the roll, so the
    // back serves for a surface facing up and the front for one facing down.
    return LookRotation(outwards, std::abs(outwards.y) > kVertical ? -kForward * outwards.y : kUp);
}

/// Moves the placement onto the host's spine or surface, if the line asks for that.
void PlaceOnHost(Call& call, const Piece* host, bool isDecal, Placement& placement) {
    const Mat4 outer = placement.frame;
    const Mat4 toOuter = glm::inverse(outer);
    const float along = call.Number("along", 50) / 100;
    const Vec3 centre = host ? Vec3(toOuter * Vec4(Vec3(PointAlong(host->spine, along)), 1)) : kZero;
    const std::optional<Probe> probe = ReadProbe(call, centre, isDecal);
    if (!probe && !call.Find("along")) return;
    if (!host) call.Fail("to sit on a shape, a line must be indented under it");

    placement.along = along;
    // From here on, a ray that misses leaves the line at the spine, with `missed` set.
    placement.frame = glm::translate(outer, centre);
    if (!probe) return;
    const Ray ray{outer * Vec4(probe->ray.origin, 1), Normalized(Vec3(outer * Vec4(probe->ray.direction, 0)))};
    const std::optional<Corner> hit = Raycast(host->hull, ray, probe->fromInside);
    placement.missed = !hit;
    if (!hit) return;
    // Points cross over by toOuter, so normals need its inverse transpose, which is outer
    // transposed.
    const Vec3 normal = Normalized(glm::transpose(glm::mat3(outer)) * hit->normal);
    // From outside, the line faces back along the ray, whatever the slope of the surface.
    const Vec3 outwards = probe->fromInside ? normal : -probe->ray.direction;
    const Vec3 point = Vec3(toOuter * Vec4(hit->position, 1)) + outwards * call.Number("lift", 0);
    placement.along = hit->along;
    placement.frame = outer * Compose(point, TurnFor(probe->turn, outwards));
}

/// One number turns about z, which is what a decal needs.
Quat ReadRotation(Call& call) {
    const Value* field = call.Find("rot");
    if (!field) return kNoRotation;
    const Numbers degrees = call.scope.EvaluateNumbers(*field, 1, 3);
    if (degrees.size() == 2) call.Fail("rot= takes x,y,z, or one turn about z");
    return degrees.size() == 1 ? Euler(0, 0, degrees[0]) : Euler(degrees[0], degrees[1], degrees[2]);
}

Vec3 ReadOffset(Call& call, bool isDecal) {
    const Value* field = call.Find("at");
    if (!field) return kZero;
    const Numbers offset = call.scope.EvaluateNumbers(*field, isDecal ? 2 : 3, 3);
    return {offset[0], offset[1], offset.size() > 2 ? offset[2] : 0};
}

}  // namespace

Placement Place(Call& call, const Mat4& outer, const Piece* host, bool isDecal) {
    Placement placement{outer};
    PlaceOnHost(call, host, isDecal, placement);
    const std::optional<Vec2> aim = call.Pair("aim");
    // `rot` turns the shape about its own axes first, and `aim` then tips the result.
    const Quat rotation = (aim ? TipOnto(Heading(*aim)) : kNoRotation) * ReadRotation(call);
    const Vec3 size = call.Triple("size", true).value_or(kOne);
    // A flattened frame has no inverse, which PlaceOnHost needs of its outer frame.
    if (size.x * size.y * size.z == 0) call.Fail("size= cannot be 0");
    placement.frame *= Compose(ReadOffset(call, isDecal), rotation, size);
    return placement;
}

std::optional<int> CountCopies(const Node& node, const Scope& scope) {
    int choices = 1;
    const auto countChoices = [&](const Value& value) {
        // `a|b|c` holds two bars and so asks for three copies; the longest list decides.
        choices = std::max(choices, static_cast<int>(std::ranges::count(value.Text(), '|')) + 1);
    };
    for (const auto& [key, value] : node.fields) {
        if (key == "n" || std::ranges::count(kRingFields, key)) {
            // A count given outright wins over any list of choices, and 0 means no copies rather
            // than no repeat.
            const int count = RoundToInt(scope.EvaluateNumbers(value, 1, 2)[0]);
            if (count < 0 || count > kMostCopies) node.where.Fail("a line repeats 0 to {} times", kMostCopies);
            return count;
        }
        countChoices(value);
    }
    for (const std::vector<Value>& arguments : node.argumentSets) std::ranges::for_each(arguments, countChoices);
    return choices > 1 ? std::optional(choices) : std::nullopt;
}

Mat4 RingTurn(const Node& node, const Scope& scope, int index) {
    for (int axis = 0; axis < 3; ++axis) {
        const Value* field = node.Find(kRingFields[axis]);
        if (!field) continue;
        const Numbers ring = scope.EvaluateNumbers(*field, 1, 2);
        const float count = std::round(ring[0]);
        Vec3 degrees{0};
        // `ring=4` puts index 1 at 90 degrees. `ring=3,60` spreads its copies evenly about the
        // middle, at -30, 0 and 30. The max keeps a lone copy from dividing by 0, so it stands at
        // 0.
        degrees[axis] =
            ring.size() == 1 ? 360 * index / count : ring[1] * (index - (count - 1) / 2) / std::max(count - 1, 1.0f);
        return glm::mat4_cast(Euler(degrees));
    }
    return Mat4(1);
}

}  // namespace wt::content::models

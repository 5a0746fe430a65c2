/*
 * Measures, moves, cuts and queries loose triangles, whose winding tells which side is outside.
 * Faces share no corners, so CalculateNormals matches neighbours by their rounded positions.
 * SplitOff and Project gather convex runs of corners, blended by Weighted where a cut makes new
 * ones, and AddFan turns them back into triangles. Moving corners leaves their normals as they
 * were, so CalculateNormals belongs after the last change of shape.
 */
#include "content/models/geometry/surface.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace wt::content::models {
namespace {

// Compared with the length of AreaNormal and similar products, so it bounds twice the area.
constexpr float kSmallestArea = 1e-4f;

// Corners that round to the same 1/128 centimetre and have the same group get one key: 1.000 and
// 1.003 both become 128. This absorbs small rounding differences between neighbouring faces.
std::uint64_t MeetingKey(Vec3 position, int group) {
    constexpr float kStepsPerCentimetre = 128;
    std::uint64_t key = group;
    for (int axis = 0; axis < 3; ++axis) key = key * 1000003 + std::lround(position[axis] * kStepsPerCentimetre);
    return key;
}

// Blends the corners with weights that add up to 1, the first taking what the other two leave. The
// normal is brought back to unit length, as a blend of directions is shorter.
Corner Weighted(const Face& face, float second, float third) {
    const auto& [a, b, c] = face.corners;
    const auto blend = [&](auto field) {
        return a.*field * (1 - second - third) + b.*field * second + c.*field * third;
    };
    return {blend(&Corner::position), blend(&Corner::along), Normalized(blend(&Corner::normal)), blend(&Corner::color)};
}

// The corners must be convex and in the winding of the face. `style` passes on its group and
// palette index; slivers are left out, and fewer than three corners add nothing.
void AddFan(Surface& surface, Face style, const std::vector<Corner>& corners) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
        style.corners = {corners[0], corners[i - 1], corners[i]};
        if (glm::length(style.AreaNormal()) > kSmallestArea) surface.push_back(style);
    }
}

}  // namespace

Corner Mix(const Corner& from, const Corner& to, float t) {
    return Weighted({{from, to, to}}, t, 0);
}

Vec3 Face::AreaNormal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Bounds BoundsOf(const Surface& surface) {
    Bounds bounds;
    for (const Face& face : surface) {
        for (const Corner& corner : face.corners) bounds.Add(corner.position);
    }
    return bounds;
}

void Warp(Surface& surface, const std::function<Vec3(Vec3)>& move) {
    for (Face& face : surface) {
        for (Corner& corner : face.corners) corner.position = move(corner.position);
    }
}

void Transform(Surface& surface, const Mat4& matrix) {
    Warp(surface, [&](Vec3 position) { return Vec3(matrix * Vec4(position, 1)); });
    // A mirroring matrix reverses the winding, so two corners swap to turn the faces outwards
    // again.
    if (glm::determinant(matrix) > 0) return;
    for (Face& face : surface) std::swap(face.corners[1], face.corners[2]);
}

void CalculateNormals(Surface& surface, bool faceted) {
    // Comes first, because the fallback below normalizes AreaNormal and needs a length.
    std::erase_if(surface, [](const Face& face) { return glm::length(face.AreaNormal()) < kSmallestArea; });
    std::unordered_map<std::uint64_t, Vec3> sums(surface.size());
    // Pointers to the values of an unordered_map stay valid while it grows, so the second pass
    // needs no further lookups.
    std::vector<const Vec3*> sumOfCorner;
    for (Face& face : surface) {
        const Vec3 normal = face.AreaNormal();
        for (int i = 0; i < 3; ++i) {
            const Vec3 position = face.corners[i].position;
            const float angle =
                Angle(face.corners[(i + 1) % 3].position - position, face.corners[(i + 2) % 3].position - position);
            Vec3& sum = sums.try_emplace(MeetingKey(position, face.smoothGroup), kZero).first->second;
            // The weight is area times the angle at the corner, so that cutting a flat side into
            // more triangles doesn't tilt the normals around it.
            sum += normal * angle;
            sumOfCorner.push_back(&sum);
        }
    }
    // Walks the faces and corners in the same order as the first pass, which is what pairs each
    // corner with its sum.
    auto sum = sumOfCorner.begin();
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            const Vec3 smooth = Normalized(**sum++);
            // Normals that cancel out, as on two faces back to back, leave no direction, and the
            // face's own is used.
            corner.normal = faceted || smooth == kZero ? glm::normalize(face.AreaNormal()) : smooth;
        }
    }
}

std::optional<Corner> Raycast(const Surface& surface, const Ray& ray, bool leaving) {
    constexpr float kEdgeSlack = 1e-3f;
    std::optional<Corner> hit;
    float nearest = std::numeric_limits<float>::max();
    for (const Face& face : surface) {
        const Vec3 ab = face.corners[1].position - face.corners[0].position;
        const Vec3 ac = face.corners[2].position - face.corners[0].position;
        const Vec3 across = glm::cross(ray.direction, ac);
        // Positive when the ray meets the front of the face, negative from behind, and near 0 when
        // it runs along the face.
        const float facing = glm::dot(ab, across);
        // Also keeps the division below away from 0.
        if ((leaving ? -facing : facing) < kSmallestArea) continue;
        const Vec3 offset = (ray.origin - face.corners[0].position) / facing;
        const Vec3 turned = glm::cross(offset, ab);
        const float u = glm::dot(offset, across);
        const float v = glm::dot(ray.direction, turned);
        const float distance = glm::dot(ac, turned);
        // The slack lets neighbouring faces overlap a little, so a ray along their shared edge
        // doesn't slip through. The distance counts in lengths of the ray's direction.
        if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack || distance < 0 || distance > nearest)
            continue;
        nearest = distance;
        hit = Weighted(face, u, v);
    }
    return hit;
}

bool Encloses(const Surface& surface, Vec3 point) {
    // Counts the faces straight ahead. The nudge keeps the line of sight off the edges of symmetric shapes.
    constexpr float kSkin = 0.02f;
    const Vec2 spot = Vec2(point) + Vec2(0.00137f, 0.00091f);
    int winding = 0;
    for (const Face& face : surface) {
        const Vec3 &a = face.corners[0].position, &b = face.corners[1].position, &c = face.corners[2].position;
        // All three corners on one side in x: the line along z cannot meet this face.
        if ((a.x < spot.x) == (b.x < spot.x) && (a.x < spot.x) == (c.x < spot.x)) continue;
        const float u = Cross(Vec2(b) - spot, Vec2(c) - spot);
        const float v = Cross(Vec2(c) - spot, Vec2(a) - spot);
        const float w = Cross(Vec2(a) - spot, Vec2(b) - spot);
        // The spot lies inside the triangle when the three signed areas agree; their sign also
        // tells which way the face looks.
        if ((u > 0) != (v > 0) || (u > 0) != (w > 0)) continue;
        const float ahead = (u * a.z + v * b.z + w * c.z) / (u + v + w) - point.z;
        // A point this close to the surface, on either side, counts as outside.
        if (std::abs(ahead) < kSkin) return false;
        // Leaving through a face counts 1 and entering counts -1. From inside a ball the sum is 1;
        // from in front of it, -1 + 1 = 0.
        if (ahead > 0) winding += u > 0 ? 1 : -1;
    }
    return winding > 0;
}

Surface SplitOff(Surface& surface, const Field& field, float level) {
    constexpr float kOnTheLine = 0.004f;
    Surface below;
    Surface above;
    for (const Face& face : surface) {
        std::array<float, 3> sides;
        for (int i = 0; i < 3; ++i) {
            sides[i] = field(face.corners[i]) - level;
            // Corners almost on the line are taken as on it, which avoids needle-thin pieces.
            if (std::abs(sides[i]) < kOnTheLine) sides[i] = 0;
        }
        const auto [lowest, highest] = std::ranges::minmax(sides);
        // Uncut faces move over whole. One that lies entirely on the line goes above.
        if (lowest >= 0 || highest <= 0) {
            (lowest >= 0 ? above : below).push_back(face);
            continue;
        }
        std::vector<Corner> low;
        std::vector<Corner> high;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            // A corner on the line belongs to both parts.
            if (sides[i] <= 0) low.push_back(face.corners[i]);
            if (sides[i] >= 0) high.push_back(face.corners[i]);
            if (sides[i] * sides[next] >= 0) continue;
            // Sides of -1 and 3 put the cut at 1 / 4 of the edge. Both parts get the same corner,
            // so they meet exactly.
            low.push_back(Mix(face.corners[i], face.corners[next], sides[i] / (sides[i] - sides[next])));
            high.push_back(low.back());
        }
        AddFan(below, face, low);
        AddFan(above, face, high);
    }
    surface = std::move(below);
    return above;
}

Surface Project(const std::vector<Polygon>& pieces, const Mat4& frame, const Surface& host, float depth) {
    const Mat4 toFrame = glm::inverse(frame);
    const bool mirrored = glm::determinant(frame) < 0;
    Bounds reach;
    for (const Polygon& piece : pieces) {
        for (const Vec2& point : piece) reach.Add(Vec3(point, 0));
    }
    reach.min.z = -depth;
    reach.max.z = depth;

    Surface laid;
    for (const Face& face : host) {
        std::array<Vec2, 3> flat;
        Bounds extent;
        for (int i = 0; i < 3; ++i) {
            const Vec3 local = toFrame * Vec4(face.corners[i].position, 1);
            flat[i] = local;
            extent.Add(local);
        }
        if (glm::any(glm::greaterThan(extent.min, reach.max)) || glm::any(glm::lessThan(extent.max, reach.min)))
            continue;
        const float area = Cross(flat[1] - flat[0], flat[2] - flat[0]);
        // Drops faces that look away from the frame's +z or stand edge-on to it. A mirrored frame
        // reverses the sign.
        if ((mirrored ? -area : area) < kSmallestArea) continue;

        for (Polygon piece : pieces) {
            // Trims the piece to the triangle. In a mirrored frame the triangle turns clockwise,
            // so its edges are taken backwards to keep the inside on the left.
            for (int i = 0; i < 3; ++i) piece = ClipLeftOf(piece, flat[(i + mirrored) % 3], flat[(i + !mirrored) % 3]);
            std::vector<Corner> corners;
            for (const Vec2& point : piece) {
                // The weights are ratios of signed areas in the frame, but they blend the host's
                // own corners, which puts the result exactly on the host's face.
                corners.push_back(Weighted(face, Cross(point - flat[0], flat[2] - flat[0]) / area,
                                           Cross(flat[1] - flat[0], point - flat[0]) / area));
            }
            // The clipped piece is anticlockwise in the frame; mirrored, that is the reverse of
            // the host's winding.
            if (mirrored) std::ranges::reverse(corners);
            AddFan(laid, face, corners);
        }
    }
    return laid;
}

}  // namespace wt::content::models

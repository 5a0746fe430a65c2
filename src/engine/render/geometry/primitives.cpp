/*
 * Builds simple shapes from two helpers: a flat face with a uv in each corner, and a grid of rings
 * that a function from uv to vertex bends into a curved surface. Corners are ordered so that the
 * front, as Mesh defines it, looks outward.
 */
#include "engine/render/geometry/primitives.h"

#include <algorithm>
#include <cmath>

namespace wt::Primitives {
namespace {

/// A rectangle given by its centre and the half sides that point right and up for someone facing it.
void AddFace(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up) {
    const Vec3 normal = Normalized(glm::cross(Normalized(up), Normalized(right)));
    const std::uint32_t first = mesh.AddVertex({center - right - up, normal, {0, 1}});
    mesh.AddVertex({center - right + up, normal, {0, 0}});
    mesh.AddVertex({center + right + up, normal, {1, 0}});
    mesh.AddVertex({center + right - up, normal, {1, 1}});
    mesh.AddQuad(first, first + 1, first + 2, first + 3);
}

Vec3 Around(float turns) {
    return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)};
}

/// Rings of vertices from the top down, joined by quads. `at` gives the vertex for a uv.
template <class VertexAt>
Mesh Rings(int segments, int bands, VertexAt at) {
    Mesh mesh;
    for (int ring = 0; ring <= bands; ++ring) {
        // The last step lies where the first does but has a uv.x of 1 instead of 0, so a texture
        // goes around once without running backwards in the last quad.
        for (int step = 0; step <= segments; ++step) {
            const std::uint32_t index = mesh.AddVertex(at(Vec2(step, ring) / Vec2(segments, bands)));
            // A ring has segments + 1 vertices. With 16 segments, vertex 18 is the second of ring
            // 1 and closes the quad 17, 0, 1, 18.
            if (ring > 0 && step > 0) mesh.AddQuad(index - 1, index - segments - 2, index - segments - 1, index);
        }
    }
    return mesh;
}

}  // namespace

Mesh Box(Vec3 size) {
    const Vec3 x = kRight * size / 2.0f, y = kUp * size / 2.0f, z = kForward * size / 2.0f;
    Mesh mesh;
    // Only one half side of a face turns with its centre, which turns the normal too. If both did,
    // the normal would stay and point inward.
    for (const float side : {1.0f, -1.0f}) {
        AddFace(mesh, -z * side, x * side, y);
        AddFace(mesh, x * side, z * side, y);
        AddFace(mesh, y * side, x, z * side);
    }
    return mesh;
}

Mesh Sphere(float radius, int segments) {
    // With one band both rings would shrink to the poles and leave no surface.
    return Rings(segments, std::max(2, segments / 2), [&](Vec2 uv) {
        const Vec3 normal = Around(uv.x) * std::sin(uv.y * kPi) + kUp * std::cos(uv.y * kPi);
        return Vertex{normal * radius, normal, uv};
    });
}

Mesh Cylinder(float radius, float height, int segments) {
    Mesh mesh = Rings(segments, 1, [&](Vec2 uv) {
        return Vertex{Around(uv.x) * radius + kUp * (0.5f - uv.y) * height, Around(uv.x), uv};
    });
    const Mesh cap = Disc(radius, segments);
    // The lower cap is mirrored by a y scale of -1; Append then turns its normals and winding, so
    // it faces down.
    for (const float side : {1.0f, -1.0f})
        mesh.Append(cap, Compose(kUp * side * height / 2.0f, kNoRotation, {1, side, 1}));
    return mesh;
}

Mesh Quad(Vec2 size) {
    Mesh mesh;
    AddFace(mesh, kZero, kRight * size.x / 2.0f, kUp * size.y / 2.0f);
    return mesh;
}

Mesh Plane(Vec2 size) {
    Mesh mesh;
    AddFace(mesh, kZero, kRight * size.x / 2.0f, kForward * size.y / 2.0f);
    return mesh;
}

Mesh Disc(float radius, int segments) {
    Mesh mesh;
    mesh.AddVertex({kZero, kUp, Vec2(0.5f)});
    for (int step = 0; step < segments; ++step) {
        const Vec3 outward = Around(static_cast<float>(step) / segments);
        mesh.AddVertex({outward * radius, kUp, Vec2(outward.x, -outward.z) / 2.0f + 0.5f});
        // The next rim vertex is named before it is added. With 24 segments, the last step joins
        // 0, 1 and 24, which closes the circle.
        mesh.AddTriangle(0, 1 + (step + 1) % segments, 1 + step);
    }
    return mesh;
}

}  // namespace wt::Primitives

/*
 * Adds coloured polygons, level rectangles and boxes to a mesh the caller owns, each after what it
 * already holds.
 */
#include "game/world/maps/catalogue/ground/flat_shapes.h"

#include "engine/render/geometry/primitives.h"

namespace wt {

void AddFan(Mesh& mesh, std::span<const Vec3> corners, Color color) {
    // Read before the corners go in, because triangle indices count from the mesh's first vertex.
    // Four corners give two triangles, fewer than three give none.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3& corner : corners) mesh.AddVertex({.position = corner, .color = color.Packed()});
    for (std::uint32_t i = 2; i < corners.size(); ++i) mesh.AddTriangle(first, first + i - 1, first + i);
}

void AddSlab(Mesh& mesh, Vec2 center, Vec2 size, float height, Color color) {
    mesh.Append(Primitives::Plane(size), Compose({center.x, height, center.y}, kNoRotation), color);
}

void AddBlock(Mesh& mesh, Vec3 center, Vec3 size, Color color) {
    mesh.Append(Primitives::Box(size), Compose(center, kNoRotation), color);
}

}  // namespace wt

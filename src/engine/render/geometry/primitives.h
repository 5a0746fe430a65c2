#pragma once

#include "engine/render/geometry/mesh.h"

/// White shapes centred on the origin.
namespace wt::Primitives {

Mesh Box(Vec3 size = kOne);
Mesh Sphere(float radius = 0.5f, int segments = 16);
/// Upright and capped.
Mesh Cylinder(float radius = 0.5f, float height = 1, int segments = 16);
/// Upright, facing -z: seen by a camera that looks along +z.
Mesh Quad(Vec2 size = Vec2(1));
/// Level, facing up; `size` is along x and z.
Mesh Plane(Vec2 size = Vec2(1));
/// Level, facing up.
Mesh Disc(float radius = 0.5f, int segments = 24);

}  // namespace wt::Primitives

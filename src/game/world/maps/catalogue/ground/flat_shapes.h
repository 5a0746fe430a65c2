#pragma once

#include <initializer_list>
#include <span>

#include "engine/render/geometry/mesh.h"

// Small helpers for the meshes that maps make for themselves.

namespace wt {

/// A fan around the first corner, lit as level ground whichever way it leans. Corners run clockwise from the front.
void AddFan(Mesh& mesh, std::span<const Vec3> corners, Color color);
/// A level rectangle; `center` and `size` are along x and z.
void AddSlab(Mesh& mesh, Vec2 center, Vec2 size, float height, Color color);
void AddBlock(Mesh& mesh, Vec3 center, Vec3 size, Color color);

}  // namespace wt

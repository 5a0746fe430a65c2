#pragma once

#include "engine/math/math.h"

/// Where the pit lies in the world. Its camp is on the ground at y = 0, north of it.
namespace wt::dig {

inline constexpr int kLayers = 10;
inline constexpr int kSide = 8;  ///< Blocks along each edge; a block is a unit cube.
/// The south-west corner of the top layer's underside.
inline const Vec3 kPitCorner{-4, -1.5f, -9};
/// Where the first visit's bone block stands, from that corner.
inline const Vec3 kBonePlace{4.5f, 0.5f, 4.5f};
/// The top of the ladder down into the pit, on the camp's edge: where a player comes in.
inline const Vec3 kLadderTop{0.5f, 0, -1};

}  // namespace wt::dig

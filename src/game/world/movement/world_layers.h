#pragma once

#include <cstdint>

namespace wt {

inline constexpr const char* kPlayerTag = "Player";
/// Of the volume around the camera's subject that wakes nearby characters and areas.
inline constexpr const char* kCullingTag = "Culling";

/// Physics layers of the world. Scenery and ordinary triggers are on layer 0.
namespace world_layer {

inline constexpr int kPlayer = 8;
inline constexpr int kFollower = 9;   ///< Walks through the player and other walkers.
inline constexpr int kWalker = 10;    ///< Trainers and wild monsters.
inline constexpr int kCulling = 11;   ///< The culling volume and the spheres that wait for it; meets nothing else.
inline constexpr int kHookPole = 12;  ///< Only rays find it.
inline constexpr int kLadder = 13;
inline constexpr int kBystander = 14;  ///< Meets only the scenery, so that nobody can block it or be blocked.

constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}

/// Tells the physics which of them meet.
void SetUpMatrix();

}  // namespace world_layer
}  // namespace wt

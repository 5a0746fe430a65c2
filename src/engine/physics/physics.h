#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"

namespace wt {

struct RaycastHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Questions about the colliders that are switched on, as they stand at this moment.
namespace Physics {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

constexpr LayerMask MaskOf(int layer) {
    return 1u << layer;
}

enum class Triggers { Ignore, Hit };

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                     Triggers triggers = Triggers::Ignore);

/// Whether colliders of the two layers block and trigger each other. At first all do.
void SetLayersMeet(int layerA, int layerB, bool meet);

}  // namespace Physics
}  // namespace wt

/*
 * Answers rays and sphere queries in two stages: the world's tree gives candidates by their
 * bounds, which are filtered by layer and trigger and then tested exactly. Results carry plain
 * collider pointers, valid only as long as those colliders live.
 */
#include "engine/physics/physics.h"

#include "engine/core/run/runtime.h"
#include "engine/physics/internal/physics_world.h"

namespace wt {
namespace {

using detail::PhysicsProxy;

PhysicsWorld& World() {
    return Runtime::Get<PhysicsWorld>();
}

std::vector<PhysicsProxy*> Candidates(Vec3 center, Vec3 reach, Physics::LayerMask mask, Physics::Triggers triggers) {
    std::vector<PhysicsProxy*> found = World().Near(center, reach);
    std::erase_if(found, [&](const PhysicsProxy* proxy) {
        return !(mask & Physics::MaskOf(proxy->collider.Owner().layer)) ||
               (proxy->collider.IsTrigger() && triggers == Physics::Triggers::Ignore);
    });
    return found;
}

// With radius 0 this is a single point.
detail::Volume Ball(Vec3 center, float radius) {
    return {.center = center, .radius = radius};
}

}  // namespace

void RigidBody::OnEnable() {
    World().AddBody(*this);
}

void RigidBody::OnDisable() {
    World().RemoveBody(*this);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           Triggers triggers) {
    constexpr float kFarthest = 1000;
    const Ray ray{origin, Normalized(direction)};
    // Keeps the search box finite even for an unlimited distance.
    const float length = std::min(maxDistance, kFarthest);
    std::optional<RaycastHit> nearest;
    // The box around the ray: a length of 10 along x gives its middle at 5 and a reach of 5 in x.
    for (PhysicsProxy* proxy : Candidates(ray.At(length / 2), glm::abs(ray.direction) * (length / 2), mask, triggers)) {
        // Once something is hit, the ray is cut to that distance, so farther colliders drop out.
        const auto distance = detail::RayDistance(ray, nearest ? nearest->distance : length, proxy->volume);
        if (!distance) continue;
        // Taken slightly before the surface, because a point exactly on it would be at distance
        // zero and give no direction.
        const Vec3 normal = detail::RoundContact(Ball(ray.At(*distance - 1e-3f), 0), proxy->volume).normal;
        nearest = RaycastHit{&proxy->collider, ray.At(*distance), normal, *distance};
    }
    return nearest;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    std::vector<Collider*> colliders;
    for (PhysicsProxy* proxy : Candidates(center, Vec3(radius), mask, triggers)) {
        if (detail::Overlap(Ball(center, radius), proxy->volume)) colliders.push_back(&proxy->collider);
    }
    return colliders;
}

void Physics::SetLayersMeet(int layerA, int layerB, bool meet) {
    World().SetLayersMeet(layerA, layerB, meet);
}

}  // namespace wt

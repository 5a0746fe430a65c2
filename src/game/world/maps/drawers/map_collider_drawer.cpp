/*
 * Turns collider records into physics shapes. Records with equal Euler angles share one child
 * object turned that way, which stays in a map until ClearMapCollider demolishes it. Each centre
 * is converted into that child's frame before AddMapCollider attaches the shape.
 */
#include "game/world/maps/drawers/map_collider_drawer.h"

#include "engine/physics/collider.h"
#include "game/world/maps/drawers/map_drawer.h"

namespace wt {
namespace {

/// A capsule stands along its object's y axis, so one that lies gets a turned child.
void AddCapsule(Object& holder, const MapColliderDataConfig& record, Vec3 center) {
    if (record.capsuleDirection == 1) {
        holder.Add<CapsuleCollider>(record.radius, record.height, center);
        return;
    }
    // The centre becomes the child's position, so the shape itself needs no offset. Direction 0
    // turns a quarter about z, which lays the y axis along x; any other value but 1 turns about x
    // and lays it along z.
    Object& lying = holder.AddChild("Capsule", center);
    lying.SetLocalEuler(record.capsuleDirection == 0 ? Vec3(0, 0, 90) : Vec3(90, 0, 0));
    lying.Add<CapsuleCollider>(record.radius, record.height);
}

}  // namespace

void AddMapCollider(Object& holder, const MapColliderDataConfig& record, Vec3 localCenter) {
    switch (record.mapColliderType) {
        case MapColliderType::Box: holder.Add<BoxCollider>(record.size, localCenter); break;
        case MapColliderType::Sphere: holder.Add<SphereCollider>(record.radius, localCenter); break;
        case MapColliderType::Capsule: AddCapsule(holder, record, localCenter); break;
    }
}

void MapColliderDrawer::DrawMapCollider(const std::vector<MapColliderDataConfig>& colliders) {
    for (const MapColliderDataConfig& record : colliders) {
        const Vec3 angles = record.localEulerAngles;
        Ref<Object>& holder = _dictionaryColliderGO[{angles.x, angles.y, angles.z}];
        if (!holder) {
            holder = Owner().AddChild(fmt::format("Colliders ({}, {}, {})", angles.x, angles.y, angles.z));
            holder->SetLocalEuler(angles);
        }
        // ToLocal depends on the holder's turn, so a new holder must get its angles before this.
        AddMapCollider(*holder, record, holder->ToLocal(record.center));
    }
}

void MapColliderDrawer::ClearMapCollider() {
    for (const auto& [angles, holder] : std::exchange(_dictionaryColliderGO, {})) Demolish(holder);
}

}  // namespace wt

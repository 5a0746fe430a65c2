#include "game/world/maps/drawers/map_collider_drawer.h"

#include "game/world/maps/drawers/map_drawer.h"

namespace wt {

void MapColliderDrawer::DrawMapCollider(const std::vector<MapColliderDataConfig>& colliders) {
    for (const MapColliderDataConfig& record : colliders) {
        const Vec3 angles = record.localEulerAngles;
        Ref<Object>& holder = _dictionaryColliderGO[{angles.x, angles.y, angles.z}];
        if (!holder) {
            holder = Owner().AddChild(fmt::format("Colliders ({}, {}, {})", angles.x, angles.y, angles.z));
            holder->SetLocalEuler(angles);
        }
        AddMapCollider(*holder, record, holder->ToLocal(record.center));
    }
}

void MapColliderDrawer::ClearMapCollider() {
    for (const auto& [angles, holder] : std::exchange(_dictionaryColliderGO, {})) Demolish(holder);
}

}  // namespace wt

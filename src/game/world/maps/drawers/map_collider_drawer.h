#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/object.h"
#include "game/world/maps/layout/placement_configs.h"

namespace wt {

/// Adds the record's shape to `holder`, around a point in the holder's own frame.
void AddMapCollider(Object& holder, const MapColliderDataConfig& record, Vec3 localCenter);

/// Builds a layout's invisible colliders, on one holder for each orientation.
class MapColliderDrawer : public Component {
public:
    void DrawMapCollider(const std::vector<MapColliderDataConfig>& colliders);
    void ClearMapCollider();

private:
    std::map<std::array<float, 3>, Ref<Object>> _dictionaryColliderGO;
};

}  // namespace wt

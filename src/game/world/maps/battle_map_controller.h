#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wt {

class MapDecorDrawer;
class MapTileDrawer;

/// Builds and shows the arena of a battle: flat ground at height 0 around the world's origin, seen along +z.
class BattleMapController : public Component {
public:
    /// A new child of `parent`, empty and hidden.
    static BattleMapController& Build(Object& parent);

    Ref<MapTileDrawer> mapTileDrawer;
    Ref<MapDecorDrawer> mapDecorDrawer;
    /// Water, fire, ice, leaf, electric, legend.
    std::vector<Ref<Object>> towerMaps;
    float scale = 1;

    /// Forgets which arena is built, so that the next one is built afresh.
    void Init() { _currentMapIndex = -1; }
    /// Throws when `mapIndex` names no arena.
    void ShowMap(int mapIndex);
    void LoadMap(const std::string& textAsset);
    void ClearAllMap();
    void HideAllMap();

private:
    std::vector<Ref<Object>> _listWater;
    int _currentMapIndex = -1;
};

}  // namespace wt

#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wt {

class FoodSpawner;
class MapColliderDrawer;
class MapDecorDrawer;
class MapTileDrawer;
class NpcController;
class SpecialArea;
struct MapDataRuntime;
struct MapLayoutDataConfig;

/// Builds and shows the outdoor map of one city.
class MainMapController : public Component {
public:
    /// A new child of `parent`, empty and hidden.
    static MainMapController& Build(Object& parent);

    Ref<MapTileDrawer> mapTileDrawer;
    Ref<MapDecorDrawer> mapDecorDrawer;
    Ref<MapColliderDrawer> mapColliderDrawer;
    Ref<Object> specialAreaHolder;
    Ref<Object> npcHolder;
    Ref<Object> foodSpawnerHolder;
    Ref<Object> collectableBallHolder;
    Ref<Object> collectableChestHolder;
    Ref<Object> signHolder;

    /// Where the player stands when nothing else says so.
    Vec3 StartPos{0};
    Vec3 StartEulerAngle{0};
    /// The first trainer of the story; empty in every other city.
    Ref<Component> FirstNpc;

    /// The progress of the city that is built.
    MapDataRuntime& GetMapDataRuntime() const;

    /// Clears the map and builds the city of `worldMap`.
    void Init(int worldMap);
    /// Throws, naming `textAsset`, when that layout cannot be read.
    void LoadMap(const std::string& textAsset, int worldMap);
    void ClearMap();
    void ShowMap();
    void HideMap();
    /// The first road that leads to the world in the saved position; null when there is none.
    SpecialArea* GetCurrentRunningArea() const;

private:
    struct Road {
        int toCityIndex = 0;
        Ref<SpecialArea> area;
    };

    void PlaceAreas(const MapLayoutDataConfig& layout);

    int world_ = 0;
    std::vector<Road> _listRunningAreaController;
    std::vector<Ref<Object>> _listWater;
    std::vector<Ref<FoodSpawner>> _listFoodSpawner;
};

}  // namespace wt

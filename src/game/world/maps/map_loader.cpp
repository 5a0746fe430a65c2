/*
 * Builds a city's ground under its own object, and apart from that the running track into a city.
 * ShowMap loads on its first call and afterwards only switches the object on. The ground and the
 * track have separate roots, so either can be loaded and cleared without the other.
 */
#include "game/world/maps/map_loader.h"

#include "game/core/data/data_manager.h"
#include "game/minigames/running/running_catalogue.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/map_collider_drawer.h"
#include "game/world/maps/drawers/map_drawer.h"

namespace wt {

void MapLoader::Init() {
    if (LoadOnAwake) ShowMap();
}

void MapLoader::ShowMap() {
    SetActive(true);
    if (isLoaded) return;
    LoadMap(DataManager::InstanceTransformDataRuntime().currentWorldID);
    Owner().SetLocalScale(scale);
}

// Call ClearMap before loading a second time, since the new holders replace the only references
// kept to the old ones.
void MapLoader::LoadMap(int mapIndex) {
    isLoaded = true;
    const auto& worlds = WorldTextAssetDataSO::Get().worldTextAssetDatas;
    // With `mapTextSaved` set, `mapIndex` is not looked up at all, so it need not name a world.
    const MapLayoutDataConfig layout =
        ReadMapLayout(mapTextSaved.empty() ? worlds.at(mapIndex).mapMainTextAsset : mapTextSaved);
    StartPos = layout.startPos;
    StartEulerAngle = layout.startEulerAngle;
    _layerGO = Owner().AddChild("Layers");
    _colliderGO = Owner().AddChild("Colliders");
    for (const MapLayoutLayerDataConfig& layer : layout.mapLayerDatas) {
        // The count is read before the child is added, so names run from "Layer 0". The holder
        // carries the layer's offset: a tile at (1, 0, 0) in a layer at (0, 2, 0) stands at (1, 2,
        // 0).
        Object& holder = _layerGO->AddChild(fmt::format("Layer {}", _layerGO->ChildCount()), layer.localPosition);
        for (const auto& tile : layer.mapTileGODatas) MapLayoutDataSO::Get().Tile(tile).Instantiate(holder).Init(tile);
    }
    for (const auto& collider : layout.mapColliderDatas) AddMapCollider(*_colliderGO, collider, collider.center);
}

void MapLoader::ClearMap() {
    Demolish(std::exchange(_layerGO, nullptr));
    Demolish(std::exchange(_colliderGO, nullptr));
}

void MapLoader::LoadRunningArea(int mapIndex) {
    const WorldTextAssetData& world = WorldTextAssetDataSO::Get().worldTextAssetDatas.at(mapIndex);
    _runningGO = Object::CreateInactive("RunningGO", &Owner());
    LengthRunningPath = LayOutTrack(ReadRunningLevel(world.mapRunningTextAsset), *_runningGO, *_runningGO);
}

void MapLoader::ShowRunningArea() {
    // The track exists only after LoadRunningArea; until then this does nothing, like the two
    // methods below.
    if (_runningGO) _runningGO->SetActive(true);
}

void MapLoader::HideRunningArea() {
    if (_runningGO) _runningGO->SetActive(false);
}

void MapLoader::SetRunningAreaPosition(Vec3 position) {
    if (_runningGO) _runningGO->SetPosition(position);
}

}  // namespace wt

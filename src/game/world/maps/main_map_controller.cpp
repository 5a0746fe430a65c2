/*
 * Turns the layout text of one city into live objects, sorted under a drawer or holder for each
 * kind of content, and takes them down again. Init chooses the text, clears the old city, notes
 * the new world and only then loads, because people and pick-ups are handed the progress record
 * looked up by that world. Building and showing are separate steps: the root starts inactive, and
 * LoadMap never switches it on. ClearMap has to undo each thing in the way it was made, as some
 * objects are demolished and others go back to the pool.
 */
#include "game/world/maps/main_map_controller.h"

#include "engine/scene/pool.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/areas/special_area.h"
#include "game/world/camera/prop_fader.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/map_collider_drawer.h"
#include "game/world/maps/drawers/piece_drawers.h"
#include "game/world/pickups/collectables.h"
#include "game/world/pickups/food.h"
#include "game/world/speech/world_signs.h"

namespace wt {

MainMapController& MainMapController::Build(Object& parent) {
    Object& root = Object::CreateInactive("MainMap", &parent);
    auto& map = root.Add<MainMapController>();
    map.mapTileDrawer = MapTileDrawer::Build(root);
    map.mapDecorDrawer = root.AddChild<MapDecorDrawer>("Decor");
    // The fader is given the decor drawer, so that drawer has to be added first.
    root.Add<PropFader>().drawer = map.mapDecorDrawer;
    map.mapColliderDrawer = root.AddChild<MapColliderDrawer>("Colliders");
    map.specialAreaHolder = root.AddChild("Areas");
    map.npcHolder = root.AddChild("Characters");
    map.foodSpawnerHolder = root.AddChild("Spawners");
    map.collectableBallHolder = root.AddChild("Balls");
    map.collectableChestHolder = root.AddChild("Chests");
    map.signHolder = root.AddChild("Signs");
    return map;
}

// Looked up afresh on each call, so the result follows `world_`; a caller that keeps the reference
// across an Init still holds the earlier city's record.
MapDataRuntime& MainMapController::GetMapDataRuntime() const {
    return DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(world_);
}

void MainMapController::Init(int worldMap) {
    // The text depends on `firstMonsterFollow` as well as on the world, so a change of that flag
    // can show only after another Init.
    const std::string& layout =
        WorldTextAssetDataSO::Get().MainMap(worldMap, DataManager::InstanceUserData().firstMonsterFollow);
    ClearMap();
    world_ = worldMap;
    // The bag's map goes by the order in which these records were first made.
    GetMapDataRuntime();
    LoadMap(layout, worldMap);
}

// Adds to what already stands, so ClearMap must come first. `worldMap` serves only to find the
// signs, while the records come from `world_`; both must name the same city, as Init sees to.
void MainMapController::LoadMap(const std::string& textAsset, int worldMap) {
    const MapLayoutDataConfig layout = ReadMapLayout(textAsset);
    StartPos = layout.startPos;
    StartEulerAngle = layout.startEulerAngle;
    mapTileDrawer->DrawMapTile(layout);
    mapDecorDrawer->DrawMapDecor(layout);
    mapColliderDrawer->DrawMapCollider(layout.mapColliderDatas);
    PlaceAreas(layout);
    for (const NPCDataConfig& record : layout.npcDatas) {
        NpcController& npc = NpcController::Prefab(record.npcType).Instantiate(npcHolder);
        npc.InitInMap(record, GetMapDataRuntime());
        // A city without this event name leaves FirstNpc null, as ClearMap set it. Were there two
        // matches, the later record would win.
        if (npc.EventFirebaseNameID() == "00_m_00") FirstNpc = npc;
    }
    for (const FoodSpawnerDataConfig& row : layout.foodSpawnerDatas) {
        // Listed as well as parented, because ClearMap must reach each spawner to clear its foods
        // before the pool takes it back.
        _listFoodSpawner.emplace_back(Pool::Spawn(FoodSpawner::Prefab(), foodSpawnerHolder))->Init(row);
    }
    PlaceCollectables(layout, GetMapDataRuntime(), *collectableBallHolder, *collectableChestHolder);
    _listWater = MapLayoutDataSO::Get().SpawnWater(layout, Owner());
    for (const SignData& sign : MapCatalogue().cities.at(worldMap).signs) {
        // A sign says where to go next, so the camera keeps one at hand clear of the buttons, as it does people.
        GameplayManager::KeepAtHandInView(*BuildSignpostWords(*signHolder, sign.position, sign.text).Parent());
    }
}

void MainMapController::PlaceAreas(const MapLayoutDataConfig& layout) {
    for (const SpecialAreaDataConfig& row : layout.specialAreaDatas) {
        SpecialArea* area = PlaceArea(MapLayoutDataSO::Get().specialAreaDictionary, row,
                                      &DataManager::InstanceSpecialAreaDataRuntime(), *specialAreaHolder);
        // PlaceArea can yield null, and such a row is left out. A road whose `value1` is 3 is kept
        // as {3, area}.
        if (area && row.specialArenaType == SpecialAreaType::Running) {
            _listRunningAreaController.push_back({row.value1, area});
        }
    }
}

void MainMapController::ClearMap() {
    mapTileDrawer->ClearMapTile();
    mapDecorDrawer->ClearMapDecor();
    mapColliderDrawer->ClearMapCollider();
    DemolishChildren(*specialAreaHolder);
    DemolishChildren(*npcHolder);
    DemolishChildren(*signHolder);
    FirstNpc = nullptr;
    // The areas were demolished above, so the roads that refer to them must go too.
    _listRunningAreaController.clear();
    // The exchange empties the member before the loop starts. Only the foods go here; the spawners
    // themselves follow with their holder below.
    for (const Ref<FoodSpawner>& spawner : std::exchange(_listFoodSpawner, {})) spawner->ClearAllFoods();
    for (const Ref<Object>& plane : std::exchange(_listWater, {})) Pool::Despawn(plane);
    // A pick-up that was taken has left its holder, and may by now lie in another map.
    for (const Ref<Object>& holder : {foodSpawnerHolder, collectableBallHolder, collectableChestHolder}) {
        Pool::DespawnChildren(holder);
    }
}

void MainMapController::ShowMap() {
    SetActive(true);
    AudioManager::Instance()->PlayMainMusicBG(DataManager::InstanceTransformDataRuntime().currentWorldID);
    MapLayoutDataSO::Get().ShowSky(SkyBoxType::MidDay);
}

void MainMapController::HideMap() {
    SetActive(false);
}

// The roads lie in layout order. With {2, a}, {5, b} and {5, c} stored, a current world of 5 gives
// b, and 7 gives null.
SpecialArea* MainMapController::GetCurrentRunningArea() const {
    const int from = DataManager::InstanceTransformDataRuntime().currentWorldID;
    const auto road = std::ranges::find(_listRunningAreaController, from, &Road::toCityIndex);
    return road == _listRunningAreaController.end() ? nullptr : road->area.Get();
}

}  // namespace wt

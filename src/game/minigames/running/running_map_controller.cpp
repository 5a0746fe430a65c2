/*
 * Turns a world's two text assets into a road with the city's intro scenery at its far end. Init
 * clears the old map and loads the new one, keeping the food poses for later; ShowMap spawns food
 * from them and HideMap takes it back, so a loaded road can be hidden and shown again without
 * another Init.
 */
#include "game/minigames/running/running_map_controller.h"

#include "game/minigames/running/running_catalogue.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/piece_drawers.h"
#include "game/world/pickups/food.h"

namespace wt {

RunningMapController& RunningMapController::Build(Object& parent) {
    auto& road = Object::CreateInactive("RunningMap", &parent).Add<RunningMapController>();
    road.moduleHolder = road.Owner().AddChild("Modules");
    road.objectHolder = road.Owner().AddChild("Objects");
    road.introHolder = road.Owner().AddChild("Intro");
    return road;
}

void RunningMapController::Init(int worldMap, bool completeRunning) {
    ClearMap();
    _completeRunning = completeRunning;
    const WorldTextAssetData& world = WorldTextAssetDataSO::Get().worldTextAssetDatas.at(worldMap);
    LoadMap(world.mapRunningTextAsset);
    LoadTileDecorIntro(world.mapIntroTextAsset);
}

void RunningMapController::ClearMap() {
    // The exchange empties the member before the loop runs, so no despawned water stays listed and
    // a second ClearMap finds nothing to do.
    for (const auto& water : std::exchange(_listWater, {})) Pool::Despawn(water);
    for (const auto& holder : {moduleHolder, objectHolder, introHolder}) Pool::DespawnChildren(holder);
    DespawnAllFood();
}

void RunningMapController::LoadMap(const std::string& textAsset) {
    const RunningLevelData level = ReadRunningLevel(textAsset);
    LengthRunningPath = LayOutTrack(level, *moduleHolder, *objectHolder);
    // The intro is built in its holder's own space, so moving the holder by the track's length
    // makes the city begin where the road ends.
    introHolder->SetLocalPosition(kForward * LengthRunningPath);
    _runningFoodDatas = level.runningFoodDatas;
}

// Through the drawers, since a thousand separate tiles would cost as many draw calls.
void RunningMapController::LoadTileDecorIntro(const std::string& textAsset) {
    const MapLayoutDataConfig layout = ReadMapLayout(textAsset);
    MapTileDrawer::Build(*introHolder).DrawMapTile(layout);
    introHolder->AddChild<MapDecorDrawer>("Decor").DrawMapDecor(layout);
    _listWater = MapLayoutDataSO::Get().SpawnWater(layout, *introHolder);
}

void RunningMapController::ShowMap() {
    SetActive(true);
    MapLayoutDataSO::Get().ShowSky(SkyBoxType::MidDay);
    if (_completeRunning) return;
    for (const RunningFoodData& place : _runningFoodDatas) {
        Food& food = Pool::Spawn(Food::Prefab(), this);
        food.Owner().SetLocalPose(place.localPosition, Euler(place.localEulerAngles), place.localScale);
        // Collected food goes through DespawnFood, which drops it from the list first; otherwise
        // DespawnAllFood would despawn it a second time.
        food.Init(0, false, [this](Food& collected) { DespawnFood(collected); });
        _listFood.emplace_back(food);
    }
}

void RunningMapController::HideMap() {
    SetActive(false);
    DespawnAllFood();
}

void RunningMapController::DespawnFood(Food& food) {
    std::erase(_listFood, &food);
    Pool::Despawn(food);
}

void RunningMapController::DespawnAllFood() {
    for (const auto& food : std::exchange(_listFood, {})) Pool::Despawn(food);
}

}  // namespace wt

/*
 * Creates the four map roots and switches between them. InitWorld must come before a room or track
 * is shown, because both take the world index and the progress record from the city it built. Each
 * Show method readies and shows its own root first, then has HideAllBut hide the other three.
 */
#include "game/world/maps/world_map_controller.h"

#include "game/core/data/records/world/world_data.h"
#include "game/minigames/running/running_map_controller.h"
#include "game/world/maps/battle_map_controller.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/main_map_controller.h"

namespace wt {

WorldMapController& BuildWorldMap(Object& parent) {
    auto& maps = parent.AddChild<WorldMapController>("WorldMap");
    maps.mainMapController = MainMapController::Build(maps.Owner());
    maps.indoorMapController = IndoorMapController::Build(maps.Owner());
    maps.battleMapController = BattleMapController::Build(maps.Owner());
    maps.runningMapController = RunningMapController::Build(maps.Owner());
    return maps;
}

void WorldMapController::InitWorld(int currentWorld, int currentRoom) {
    CurrentWorldIndex = currentWorld;
    CurrentRoomIndex = currentRoom;
    mainMapController->Init(currentWorld);
    battleMapController->Init();
}

void WorldMapController::ShowMainMap() {
    mainMapController->ShowMap();
    HideAllBut(mainMapController);
}

void WorldMapController::ShowIndoorMap(int roomIndex) {
    CurrentRoomIndex = roomIndex;
    // The room works on the progress record of the city that is built, not on one of its own.
    indoorMapController->Init(CurrentWorldIndex, roomIndex, mainMapController->GetMapDataRuntime());
    indoorMapController->ShowMap();
    HideAllBut(indoorMapController);
}

void WorldMapController::ShowRunningMap() {
    // Set up again at each showing, so a change in `completeIntroMap` since the last run is picked
    // up.
    runningMapController->Init(CurrentWorldIndex, mainMapController->GetMapDataRuntime().completeIntroMap);
    runningMapController->ShowMap();
    HideAllBut(runningMapController);
}

void WorldMapController::ShowBattleMap(int mapIndex) {
    // InitWorld has already set the arenas up, so only the choice of one is left.
    battleMapController->ShowMap(mapIndex);
    HideAllBut(battleMapController);
}

// Compares objects, since the four controllers differ in type. With the room shown, the arena,
// city and track are hidden. A new kind of map needs its own line here, or it would stay visible
// beside the others.
void WorldMapController::HideAllBut(ObjectArg shown) {
    const auto isOther = [&](ObjectArg root) { return root.Get() != shown.Get(); };
    if (isOther(battleMapController)) battleMapController->HideAllMap();
    if (isOther(mainMapController)) mainMapController->HideMap();
    if (isOther(indoorMapController)) indoorMapController->HideMap();
    if (isOther(runningMapController)) runningMapController->HideMap();
}

}  // namespace wt

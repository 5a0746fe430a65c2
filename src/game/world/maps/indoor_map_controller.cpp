/*
 * Builds one room from its layout and switches it on and off. Init picks the layout, clears the
 * old room and lets LoadMap fill the holders that Build made. LoadMap keeps the music, size and
 * bounds in private fields; ShowMap copies them to the shared per-run values and HideMap resets
 * those, so a room that is built but hidden does not appear there. Init therefore has to come
 * before ShowMap.
 */
#include "game/world/maps/indoor_map_controller.h"

#include "engine/scene/pool.h"
#include "engine/ui/audit/keep_in_view.h"
#include "game/core/data/data_manager.h"
#include "game/modes/pvp/hall/pvp_hall.h"
#include "game/ui/audio/audio_manager.h"
#include "game/world/areas/travel_areas.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/catalogue/room_object.h"
#include "game/world/maps/drawers/map_collider_drawer.h"
#include "game/world/maps/drawers/piece_drawers.h"
#include "game/world/pickups/collectables.h"

namespace wt {

IndoorMapController& IndoorMapController::Build(Object& parent) {
    // Starts inactive, so nothing built under it shows until ShowMap.
    Object& root = Object::CreateInactive("IndoorMap", &parent);
    auto& room = root.Add<IndoorMapController>();
    room.indoorGameObjectDrawer = root.AddChild<IndoorGameObjectDrawer>("Room");
    room.mapColliderDrawer = root.AddChild<MapColliderDrawer>("Colliders");
    room.fakePVPZoomController = FakePVPZoomController::Build(root);
    room.npcHolder = root.AddChild("Characters");
    room.specialAreaHolder = root.AddChild("Areas");
    room.specialAreaHolder->Add<IndoorSpecialAreaCreator>();
    room.collectableBallHolder = root.AddChild("Balls");
    room.collectableChestHolder = root.AddChild("Chests");
    return room;
}

void IndoorMapController::Init(int worldIndex, int indoorIndex, MapDataRuntime& mapDataRuntime) {
    if (worldIndex == _currentWorldIndex && indoorIndex == _currentIndoorIndex) return;
    const std::vector<std::string>& layouts = WorldTextAssetDataSO::Get().indoorLayoutTextAssets;
    // Checked before any state changes, so a bad index leaves the built room standing. With 3
    // layouts, 0 to 2 pass, while -1 and 3 throw.
    if (indoorIndex < 0 || indoorIndex >= std::ssize(layouts)) {
        throw std::runtime_error(fmt::format("there is no room {}", indoorIndex));
    }
    _currentWorldIndex = worldIndex;
    _currentIndoorIndex = indoorIndex;
    // LoadMap dereferences this pointer for the characters and collectables, so it must be set
    // first.
    _currentIndoorDataRuntime = &mapDataRuntime.GetIndoorDataRuntime(indoorIndex);
    ClearMap();
    LoadMap(layouts[indoorIndex]);
}

void IndoorMapController::LoadMap(const std::string& textAsset) {
    const IndoorLayoutDataConfig layout = ReadIndoorLayout(textAsset);
    indoorGameObjectDrawer->DrawIndoorGameObject(layout);
    mapColliderDrawer->DrawMapCollider(layout.indoorColliderDatas);
    for (const NPCDataConfig& record : layout.npcDatas) {
        NpcController& npc = NpcController::Prefab(record.npcType).Instantiate(npcHolder);
        npc.InitInIndoor(record, *_currentIndoorDataRuntime, _currentWorldIndex);
    }
    for (const SpecialAreaDataConfig& row : layout.specialAreaDatas) {
        SpecialArea* area =
            PlaceArea(IndoorLayoutDataSO::Get().specialAreaDictionary, row, nullptr, *specialAreaHolder);
        // The cast gives null for every other kind of area, and for a null area too. If a layout
        // held several exits, the last would win.
        if (auto* exit = dynamic_cast<MoveOutdoorAreaController*>(area)) MoveOutDoorAreaController = exit;
    }
    PlaceCollectables(layout, *_currentIndoorDataRuntime, *collectableBallHolder, *collectableChestHolder);
    _currentIndoorMusicType = layout.indoorMusicType;
    const auto& rooms = MapCatalogue().rooms;
    const auto room = std::ranges::find(rooms, layout.indoorLayoutGameObjectData.key, &RoomData::key);
    // A key without a catalogue entry gives a zero size and empty bounds, the same values that
    // HideMap sets.
    _currentRoomSize = room != rooms.end() ? room->size : Vec2(0);
    _currentRoomBounds = room != rooms.end() ? RoomShellBounds(*room) : Bounds();
    indoorGameObjectDrawer->Owner().GetOrAdd<ui::FillsView>().bounds = _currentRoomBounds;
}

void IndoorMapController::ClearMap() {
    mapColliderDrawer->ClearMapCollider();
    DemolishChildren(*specialAreaHolder);
    DemolishChildren(*npcHolder);
    // Collectables go back to their pool for reuse, while areas and characters are demolished.
    Pool::DespawnChildren(collectableBallHolder);
    Pool::DespawnChildren(collectableChestHolder);
    indoorGameObjectDrawer->ClearIndoorGameObject();
    // The exit was a child of the area holder and has just been demolished, so the reference must
    // not outlive it.
    MoveOutDoorAreaController = nullptr;
}

void IndoorMapController::ShowMap() {
    SetActive(true);
    *CurrentIndoorMusicType = _currentIndoorMusicType;
    *CurrentRoomSize = _currentRoomSize;
    *CurrentRoomBounds = _currentRoomBounds;
    AudioManager& audio = *AudioManager::Instance();
    // Only Shop has music of its own here; Default and Gym both play the house music.
    _currentIndoorMusicType == IndoorMusicType::Shop ? audio.PlayInShopMusic() : audio.PlayInHouseMusic();
    MapLayoutDataSO::Get().ShowSky(SkyBoxType::Gym);
}

void IndoorMapController::HideMap() {
    *CurrentIndoorMusicType = IndoorMusicType::Default;
    *CurrentRoomSize = Vec2(0);
    *CurrentRoomBounds = Bounds();
    // The room is hidden but not cleared, so Init for the same world and room can return at once.
    SetActive(false);
}

}  // namespace wt

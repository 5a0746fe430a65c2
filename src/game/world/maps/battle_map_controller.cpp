/*
 * Shows one battle arena at a time under a common root. Indices within battleTextAssets are drawn
 * afresh by the shared drawers, while the tower arenas are children that draw themselves once and
 * are then only switched on and off. ShowMap clears the former arena before it brings up the next,
 * and remembers the index to spare a redraw.
 */
#include "game/world/maps/battle_map_controller.h"

#include "engine/scene/pool.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/piece_drawers.h"

namespace wt {
namespace {

/// A tower's arena, which stays as it is from its first showing on.
class TowerArena : public Component {
public:
    explicit TowerArena(int id) : id_(id) {}

private:
    // Build adds this component to an inactive object, so the layout is read and drawn only when
    // ShowMap first switches the tower on.
    void Awake() override {
        const MapLayoutDataConfig layout = ReadMapLayout(map_files::Arena(id_));
        MapTileDrawer::Build(Owner()).DrawMapTile(layout);
        Owner().AddChild<MapDecorDrawer>("Decor").DrawMapDecor(layout);
        MapLayoutDataSO::Get().SpawnWater(layout, Owner());
    }

    int id_;
};

}  // namespace

BattleMapController& BattleMapController::Build(Object& parent) {
    auto& arena = Object::CreateInactive("BattleMap", &parent).Add<BattleMapController>();
    arena.mapTileDrawer = MapTileDrawer::Build(arena.Owner());
    arena.mapDecorDrawer = arena.Owner().AddChild<MapDecorDrawer>("Decor");
    for (int id = kFirstTowerArena; id < kFirstTowerArena + kTowerArenaCount; ++id) {
        Object& tower = Object::CreateInactive(fmt::format("Tower arena {}", id), &arena.Owner());
        tower.Add<TowerArena>(id);
        // Stored in order of id, so that ShowMap finds a tower at mapIndex - kFirstTowerArena.
        arena.towerMaps.emplace_back(tower);
    }
    return arena;
}

void BattleMapController::ShowMap(int mapIndex) {
    const std::vector<std::string>& layouts = WorldTextAssetDataSO::Get().battleTextAssets;
    const bool isLayout = mapIndex >= 0 && mapIndex < std::ssize(layouts);
    const int tower = mapIndex - kFirstTowerArena;
    // Checked before anything changes, so a bad index leaves the present arena standing.
    if (!isLayout && (tower < 0 || tower >= std::ssize(towerMaps))) {
        throw std::runtime_error(fmt::format("there is no arena {}", mapIndex));
    }

    SetActive(true);
    MapLayoutDataSO::Get().ShowSky(SkyBoxType::MidDay);
    // The same arena only needs the root and the sky switched on again, which has just been done.
    if (mapIndex == _currentMapIndex) return;
    ClearAllMap();
    if (isLayout) {
        LoadMap(layouts[mapIndex]);
    } else {
        Owner().SetLocalScale(scale);
        towerMaps[tower]->SetActive(true);
    }
    // Set last. ClearAllMap has left -1 here, so if loading throws, the next call draws again
    // instead of returning early.
    _currentMapIndex = mapIndex;
}

void BattleMapController::LoadMap(const std::string& textAsset) {
    const MapLayoutDataConfig layout = ReadMapLayout(textAsset);
    // Everything is drawn at scale 1, and the arena's scale is then applied to tiles, decor and
    // water together.
    Owner().SetLocalScale(1);
    mapTileDrawer->DrawMapTile(layout);
    mapTileDrawer->GetAllMeshFromGreedyMesh();
    mapDecorDrawer->DrawMapDecor(layout);
    _listWater = MapLayoutDataSO::Get().SpawnWater(layout, Owner());
    Owner().SetLocalScale(scale);
}

void BattleMapController::ClearAllMap() {
    _currentMapIndex = -1;
    mapTileDrawer->ClearMapTile();
    mapDecorDrawer->ClearMapDecor();
    for (const Ref<Object>& tower : towerMaps) tower->SetActive(false);
    // The list is emptied before the loop, so no plane goes back to the pool twice.
    for (const Ref<Object>& plane : std::exchange(_listWater, {})) Pool::Despawn(plane);
}

void BattleMapController::HideAllMap() {
    // Leaves the arena and its index in place, so showing the same one again costs no redraw.
    SetActive(false);
}

}  // namespace wt

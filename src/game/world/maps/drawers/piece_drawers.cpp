/*
 * Turns layout records into visible pieces, either as separate instances or as members of combined
 * meshes, as each prototype's combine mode says. The tile, decor and room drawers share one
 * pattern: collect groups while walking the records, then hand them to DrawMeshDefault once.
 * Instances are appended to a list with each draw, so the matching clear method has to run before
 * the next one.
 */
#include "game/world/maps/drawers/piece_drawers.h"

#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/greedy_mesh_generator.h"

namespace wt {
namespace {

template <class Piece, class Record>
Object& Place(const Template<Piece>& source, const Record& record, Object& parent) {
    Piece& piece = source.Instantiate(parent);
    piece.Init(record);
    return piece.Owner();
}

}  // namespace

MapTileDrawer& MapTileDrawer::Build(Object& parent) {
    auto& drawer = parent.AddChild<MapTileDrawer>("Tiles");
    drawer.greedyMeshGenerator = drawer.Owner().AddChild<GreedyMeshGenerator>("Greedy");
    return drawer;
}

void MapTileDrawer::DrawMapTile(const MapLayoutDataConfig& layout) {
    const MapLayoutDataSO& catalogue = MapLayoutDataSO::Get();
    MeshGroups groups;
    int layerIndex = 0;
    for (const MapLayoutLayerDataConfig& layer : layout.mapLayerDatas) {
        // The tile is a copy, so adding the layer's offset leaves the layout unchanged for
        // GenerateMesh below. A layer at y = 2 and a tile at y = 0.5 place the tile at 2.5 in the
        // drawer's frame.
        for (MapLayoutTileGODataConfig tile : layer.mapTileGODatas) {
            tile.localPosition += layer.localPosition;
            const auto& source = catalogue.Tile(tile);
            const MapLayoutTileGameObject& prototype = source.Prototype();
            if (prototype.tileCombineMode == TileCombineMode::None) {
                _listTilePrefabInstance.emplace_back(Place(source, tile, Owner()));
            } else if (prototype.tileCombineMode == TileCombineMode::Default) {
                groups.Add(prototype, tile, tile.chunk, layerIndex);
            }
        }
        ++layerIndex;
    }
    DrawMeshDefault(groups, "Tile");
    greedyMeshGenerator->GenerateMesh(layout, catalogue);
}

void MapTileDrawer::GetAllMeshFromGreedyMesh() {
    // A copy again, since SetParent changes the child list being walked.
    for (Object* child : std::vector(greedyMeshGenerator->Owner().Children())) {
        child->SetParent(&Owner(), Keep::WorldPose);
        child->SetLocalScale(1);
        // From here on the object belongs to the pool in combined_: ClearCombined hides it, and
        // DrawMeshDefault resets its pose when it reuses it.
        combined_.emplace_back(child->GetOrAdd<MeshRenderer>());
    }
}

void MapTileDrawer::ClearMapTile() {
    DestroyAll(_listTilePrefabInstance);
    ClearCombined();
    greedyMeshGenerator->ClearLayerOfMap();
}

void MapDecorDrawer::DrawMapDecor(const MapLayoutDataConfig& layout) {
    MeshGroups groups;
    for (const MapLayoutDecorGODataConfig& decor : layout.mapDecorGODatas) {
        const auto& source = MapLayoutDataSO::Get().Decor(decor);
        if (source.Prototype().decorCombineMode == MapDecorCombineMode::None) {
            _listDecorPrefabInstance.emplace_back(Place(source, decor, Owner()));
        } else {
            groups.Add(source.Prototype(), decor, decor.chunk);
        }
    }
    // Decor is the one kind here that asks for fades, so its tall pieces can give way when they
    // could hide the player.
    DrawMeshDefault(groups, "Decor", true);
}

void MapDecorDrawer::ClearMapDecor() {
    DestroyAll(_listDecorPrefabInstance);
    ClearCombined();
}

void IndoorGameObjectDrawer::DrawIndoorGameObject(const IndoorLayoutDataConfig& layout) {
    const IndoorGameObjectDataConfig& record = layout.indoorLayoutGameObjectData;
    const auto& source = IndoorLayoutDataSO::Get().RoomObject(record);
    MeshGroups groups;
    if (source.Prototype().gameObjectCombineMode == IndoorGameObjectCombineMode::None) {
        instance_.emplace_back(Place(source, record, Owner()));
    } else {
        groups.Add(source.Prototype(), record, 0);
    }
    // For a room that is not combined the groups are empty, and this call does nothing.
    DrawMeshDefault(groups, "GameObject");
}

void IndoorGameObjectDrawer::ClearIndoorGameObject() {
    DestroyAll(instance_);
    ClearCombined();
}

}  // namespace wt

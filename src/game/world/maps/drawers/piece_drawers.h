#pragma once

#include <vector>

#include "game/world/maps/drawers/map_drawer.h"

namespace wt {

class GreedyMeshGenerator;

/// Draws a layout's tiles, relative to its own object.
class MapTileDrawer : public MapDrawer {
public:
    /// A new child of `parent` with a drawer and its greedy builder.
    static MapTileDrawer& Build(Object& parent);

    Ref<GreedyMeshGenerator> greedyMeshGenerator;

    void DrawMapTile(const MapLayoutDataConfig& layout);
    /// Takes over the greedy builder's objects, to reuse them for combined meshes in later builds.
    void GetAllMeshFromGreedyMesh();
    void ClearMapTile();

private:
    std::vector<Ref<Object>> _listTilePrefabInstance;
};

class MapDecorDrawer : public MapDrawer {
public:
    /// The pieces that are not combined, in layout order.
    std::vector<Ref<Object>> _listDecorPrefabInstance;

    void DrawMapDecor(const MapLayoutDataConfig& layout);
    void ClearMapDecor();
};

class IndoorGameObjectDrawer : public MapDrawer {
public:
    void DrawIndoorGameObject(const IndoorLayoutDataConfig& layout);
    void ClearIndoorGameObject();

private:
    /// The room's object when it is not combined.
    std::vector<Ref<Object>> instance_;
};

}  // namespace wt

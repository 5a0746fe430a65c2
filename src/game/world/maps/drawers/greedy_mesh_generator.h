#pragma once

#include <span>
#include <string>

#include "game/world/maps/catalogue/map_pieces.h"

namespace wt {

class MapLayoutDataSO;

/// Lays the tiles on a grid of unit cells and merges neighbours of one turn and height into quads that face up.
/// The texture repeats once for each cell.
Mesh GreedyMesh(std::span<const MapLayoutTileGODataConfig* const> tiles);

/// Draws the flat tiles that cover wide ground, as one child with one mesh for each layer and key.
class GreedyMeshGenerator : public Component {
public:
    static constexpr int kAllLayers = -1;

    int layerToLoad = kAllLayers;
    /// With one layer chosen, also shows its other tiles, one by one.
    bool loadTileNotOptimize = false;
    /// The layout that `TestGenerateMap` shows.
    std::string textAsset;

    void GenerateMesh(const MapLayoutDataConfig& layout, const MapLayoutDataSO& catalogue);
    /// Hides the children and drops their meshes; the next build reuses them.
    void ClearLayerOfMap();

    void TestClearLayerMap();
    void TestGenerateMap();

private:
    void LoadMapLayerData(const MapLayoutLayerDataConfig& layer, const std::string& key,
                          const MapLayoutDataSO& catalogue, int layerIndex);

    int _usageCount = 0;
};

}  // namespace wt

/*
 * Draws a layer's tiles of each greedy key as one mesh, with neighbouring cells of equal turn and
 * height merged into rectangles. Tiles are gathered by key, laid into a grid of unit cells, and
 * taken out rectangle by rectangle until the grid is empty. The owner's children serve as a pool,
 * with a counter marking the next to fill. A load without a clear before it takes further children
 * instead of refilling the earlier ones.
 */
#include "game/world/maps/drawers/greedy_mesh_generator.h"

#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/drawers/map_drawer.h"

namespace wt {
namespace {

using Tile = MapLayoutTileGODataConfig;

/// What must agree for two cells to merge.
struct Cover {
    int rotation;  ///< Degrees.
    float height;

    bool operator==(const Cover&) const = default;
};

Cover CoverOf(const Tile& tile) {
    const float turn = std::trunc(tile.localEulerAngles.y);
    // Snaps the turn to quarters counted from 180, so 180 gives 0 and 270 gives 90. The height is
    // cut to four decimals, so that tinier differences rarely stop a merge.
    return {90 * RoundToInt((turn - 180) / 90), std::floor(tile.localPosition.y * 10000) / 10000};
}

/// Cell (0, 0) is the north-west one; rows run south.
class CellGrid {
public:
    // Needs at least one tile, as the bounds start from the first.
    explicit CellGrid(std::span<const Tile* const> tiles) {
        Vec3 low = tiles.front()->localPosition;
        Vec3 high = low;
        for (const Tile* tile : tiles) {
            low = glm::min(low, tile->localPosition);
            high = glm::max(high, tile->localPosition);
        }
        first_ = {low.x, high.z};
        size_ = {RoundToInt(high.x - low.x) + 1, RoundToInt(high.z - low.z) + 1};
        cells_.resize(size_.x * size_.y);
        for (const Tile* tile : tiles) Lay(*tile);
    }

    IVec2 Size() const { return size_; }
    std::optional<Cover>& At(int column, int row) { return cells_[row * size_.x + column]; }
    /// The north-west corner of a cell.
    Vec3 CornerOf(int column, int row, float height) const {
        return {first_.x + column - 0.5f, height, first_.y - row + 0.5f};
    }

    bool RowMatches(int row, int from, int to, Cover cover) {
        // The end is one past the last cell, because asking for `to` itself could index beyond the
        // vector in the last row. An empty cell equals no cover and fails the match.
        return std::all_of(&At(from, row), &At(to - 1, row) + 1, [&](const auto& cell) { return cell == cover; });
    }

private:
    /// A tile covers each free cell whose centre is within half a unit.
    void Lay(const Tile& tile) {
        const Vec2 at(tile.localPosition.x - first_.x, first_.y - tile.localPosition.z);
        // The far end needs the clamp: a farthest offset of 2.4 makes three rows, 0 to 2, but its
        // ceiling is 3.
        for (int row = FloorToInt(at.y); row <= std::min(CeilToInt(at.y), size_.y - 1); ++row) {
            for (int column = FloorToInt(at.x); column <= std::min(CeilToInt(at.x), size_.x - 1); ++column) {
                // A tile centred on a row at column 2.5 fills cells 2 and 3. Where tiles overlap,
                // the earlier one keeps the cell.
                if (!At(column, row) && glm::distance(at, Vec2(column, row)) <= 0.5f) At(column, row) = CoverOf(tile);
            }
        }
    }

    Vec2 first_;
    IVec2 size_;
    std::vector<std::optional<Cover>> cells_;
};

Vec2 RotateUV(Vec2 uv, int degrees) {
    // Rounding gives exactly 0, 1 or -1, so quarter turns keep whole coordinates whole: (0, 0)
    // turned by 90 degrees becomes (1, 0).
    const float cos = std::round(std::cos(degrees * kDegToRad));
    const float sin = std::round(std::sin(degrees * kDegToRad));
    uv -= 0.5f;
    return Vec2(uv.x * cos - uv.y * sin, uv.x * sin + uv.y * cos) + 0.5f;
}

void AddQuad(Mesh& mesh, const CellGrid& grid, IVec2 from, IVec2 to, Cover cover) {
    const auto corner = [&](int column, int row) {
        // Whole cell numbers let a repeating texture repeat once per cell. The row is mirrored so
        // that v grows northward: from row 2 to row 5, the north edge gets 5 and the south edge 2.
        return mesh.AddVertex({.position = grid.CornerOf(column, row, cover.height),
                               .uv = RotateUV(Vec2(column, from.y + to.y - row), cover.rotation)});
    };
    const std::uint32_t corners[] = {corner(from.x, from.y), corner(to.x, from.y), corner(to.x, to.y),
                                     corner(from.x, to.y)};
    mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

std::vector<std::string> GreedyKeys(const MapLayoutDataConfig& layout, const MapLayoutDataSO& catalogue) {
    std::vector<std::string> keys;
    for (const MapLayoutLayerDataConfig& layer : layout.mapLayerDatas) {
        for (const Tile& tile : layer.mapTileGODatas) {
            if (std::ranges::find(keys, tile.key) != keys.end()) continue;
            if (catalogue.Tile(tile).Prototype().tileCombineMode == TileCombineMode::Greedy) keys.push_back(tile.key);
        }
    }
    return keys;
}

}  // namespace

Mesh GreedyMesh(std::span<const Tile* const> tiles) {
    Mesh mesh;
    if (tiles.empty()) return mesh;
    CellGrid grid(tiles);
    for (int column = 0; column < grid.Size().x; ++column) {
        for (int row = 0; row < grid.Size().y; ++row) {
            if (!grid.At(column, row)) continue;
            const Cover cover = *grid.At(column, row);
            // The end is exclusive. The run grows along the row first, then takes further rows
            // only if they match over its full width, so a uniform block of 3 by 2 cells becomes
            // one quad.
            IVec2 end(column + 1, row + 1);
            while (end.x < grid.Size().x && grid.At(end.x, row) == cover) ++end.x;
            while (end.y < grid.Size().y && grid.RowMatches(end.y, column, end.x, cover)) ++end.y;
            AddQuad(mesh, grid, {column, row}, end, cover);
            // Emptied cells are skipped by the scan and can't join a later quad.
            for (int taken = row; taken < end.y; ++taken)
                std::fill_n(&grid.At(column, taken), end.x - column, std::nullopt);
        }
    }
    return mesh;
}

void GreedyMeshGenerator::GenerateMesh(const MapLayoutDataConfig& layout, const MapLayoutDataSO& catalogue) {
    const std::vector<std::string> keys = GreedyKeys(layout, catalogue);
    for (int index = 0; index < std::ssize(layout.mapLayerDatas); ++index) {
        if (layerToLoad != kAllLayers && layerToLoad != index) continue;
        const MapLayoutLayerDataConfig& layer = layout.mapLayerDatas[index];
        for (const std::string& key : keys) LoadMapLayerData(layer, key, catalogue, index);
        if (layerToLoad == kAllLayers || !loadTileNotOptimize) continue;
        // A copy, since the layer's offset is added to it: these tiles hang from the owner, not
        // from a child placed at the layer.
        for (Tile tile : layer.mapTileGODatas) {
            if (std::ranges::find(keys, tile.key) != keys.end()) continue;
            tile.localPosition += layer.localPosition;
            catalogue.Tile(tile).Instantiate(Owner()).Init(tile);
        }
    }
}

void GreedyMeshGenerator::LoadMapLayerData(const MapLayoutLayerDataConfig& layer, const std::string& key,
                                           const MapLayoutDataSO& catalogue, int layerIndex) {
    std::vector<const Tile*> tiles;
    for (const Tile& tile : layer.mapTileGODatas) {
        if (tile.key == key) tiles.push_back(&tile);
    }
    if (tiles.empty()) return;

    Object& child = _usageCount < Owner().ChildCount() ? Owner().Child(_usageCount) : Owner().AddChild("");
    ++_usageCount;
    child.name = fmt::format("Layer{} [{}]", layerIndex, key);
    child.SetLocalPosition(layer.localPosition);
    child.SetActive(true);
    const MapMaterials& materials = *catalogue.Tile(*tiles.back()).Prototype().parts.at(0).materials;
    // The vertices are relative to the layer, so its position goes along as the origin for ground
    // textures.
    materials.Show(GreedyMesh(tiles), layer.localPosition, child.GetOrAdd<MeshRenderer>());
}

void GreedyMeshGenerator::ClearLayerOfMap() {
    _usageCount = 0;
    for (Object* child : Owner().Children()) {
        // Lets the mesh go but keeps the child, which a later load can fill again.
        if (auto* renderer = child->TryGet<MeshRenderer>()) renderer->mesh = nullptr;
        child->SetActive(false);
    }
}

void GreedyMeshGenerator::TestClearLayerMap() {
    _usageCount = 0;
    DemolishChildren(Owner());
}

void GreedyMeshGenerator::TestGenerateMap() {
    // Read before the clear, so that a read that throws leaves the current children standing.
    const MapLayoutDataConfig layout = ReadMapLayout(textAsset);
    TestClearLayerMap();
    GenerateMesh(layout, MapLayoutDataSO::Get());
}

}  // namespace wt

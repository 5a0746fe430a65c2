/*
 * Turns a place's grid into surface tiles, decks, water planes and far slabs. Surface tiles lie on
 * junctions, the squares between four cell middles, so a border between two kinds of ground runs
 * through a tile whose shape depends on which corners are covered. Decks and horizon slabs use
 * cell coordinates and go into a second layer. LayGround fills both layers and then the water
 * list, all over the same dressed range.
 */
#include "content/maps/build/layout_builder.h"
#include "content/maps/build/outline.h"
#include "game/world/maps/layout/map_keys.h"

namespace wt::content {
namespace {

struct Surface {
    std::string_view key;
    // A cell may stand in several lists, as A does in both cliff rows, so that the lower step
    // counts as filled along the upper one's edge.
    std::string_view cells;
    float height;
};

/// Bottom first. The flat ones lie a hair apart and end at 0, under everyone's shadows.
constexpr Surface kSurfaces[] = {
    {"ground", ".,*_:+Thfo^A", -0.020f},
    {"woods", "Tho^A", -0.016f},
    {"patch", "_", -0.012f},
    {"wild", ",", -0.008f},
    {"path", ":+", -0.004f},
    {"paving", "+", 0},
    {"cliff", "^A", kCliffHeight},
    {"cliff", "A", 2 * kCliffHeight},
};

constexpr int kWaterBlockCells = 8;
/// How far land and sea go on beyond the dressed cells.
constexpr float kHorizonDistance = 70;
// Just under the water planes, which run out over the slabs; at an equal height the two would
// flicker.
constexpr float kHorizonLevel = kWaterLevel - 0.1f;

std::string_view Ending(Junction::Shape shape, IVec2 at) {
    switch (shape) {
        case Junction::Shape::Corner: return map_keys::kCorner;
        // Roll stays below 1, so the index stays inside the list, and a cell gets the same edge on
        // each build.
        case Junction::Shape::Edge: return map_keys::kEdges[static_cast<int>(Roll(at, 1) * map_keys::kEdges.size())];
        case Junction::Shape::Notch: return map_keys::kNotch;
        case Junction::Shape::Full: break;
    }
    return "";
}

class GroundLayer {
public:
    GroundLayer(const Place& place, Vec3 offset) : place_(place), layer_{offset, {}} {}

    // The reference lasts only until the next Add, which may move the list.
    MapLayoutTileGODataConfig& Add(std::string key, Vec2 at, float height, float yaw = 0) {
        return layer_.mapTileGODatas.emplace_back(MapLayoutTileGODataConfig{
            place_.theme->catalogue, std::move(key), ChunkAt(at), OnGround(at, height), {0, yaw, 0}});
    }

    /// From the top down, as far as the first surface that fills the tile.
    void AddSurfaces(IVec2 at) {
        for (const Surface& surface : kSurfaces | std::views::reverse) {
            const auto covers = [&](IVec2 cell) { return Covers(surface, cell); };
            const Junction junction = Junction::NorthEastOf(at, covers);
            for (const auto [shape, quarterTurns] : junction.Pieces()) {
                Add(fmt::format("{}{}", surface.key, Ending(shape, at)), at, surface.height, 90.0f * quarterTurns);
            }
            // Where two A cells side by side face two ^ cells, the upper cliff gives one edge
            // piece, the lower cliff fills the tile, and nothing beneath it is laid.
            if (junction.Count() == 4) return;
        }
    }

    void AddDeck(IVec2 at) {
        Add("deck", at, 0);
        const bool fishedFrom = std::ranges::any_of(place_.areas, [&](const PlacedArea& area) {
            return area.Is(SpecialAreaType::Fishing) && glm::distance(area.At(), Vec2(at)) < 2;
        });
        for (IVec2 side : kNeighbours) {
            if (place_.grid.Is(at + side, "s~")) Add(fishedFrom ? "deck_post" : "deck_rail", at, 0, YawOf(side));
        }
    }

    /// Four slabs around the dressed cells, so that no camera sees past the world.
    void AddHorizon(CellRange dressed) {
        const Vec2 center = Vec2(dressed.min + dressed.max) / 2.0f;
        // Each slab starts one cell inside the dressed range. For cells 0 to 20 the middle is 10
        // and this is 18, so the east slab is centred at 54 and spans 19 to 89.
        const Vec2 inner = Vec2(dressed.max - dressed.min) - 2.0f;
        for (IVec2 side : kNeighbours) {
            const Vec2 at = center + Vec2(side) * (inner + kHorizonDistance) / 2.0f;
            // The north and south slabs also fill the corners, so the east and west ones need no
            // more depth than the inner part.
            const float width = side.x ? kHorizonDistance : inner.x + 2 * kHorizonDistance;
            Add("horizon", at, kHorizonLevel).localScale = {width, 1, side.x ? inner.y : kHorizonDistance};
        }
    }

    MapLayoutLayerDataConfig Take() { return std::move(layer_); }

private:
    /// A path runs on under the end of a deck, so that it meets the planks squarely.
    bool Covers(const Surface& surface, IVec2 at) const {
        const Grid& grid = place_.grid;
        if (surface.key != "path" || grid.At(at) != Cell::Deck) return grid.Is(at, surface.cells);
        return std::ranges::any_of(kNeighbours, [&](IVec2 side) { return grid.At(at + side) == Cell::Path; });
    }

    const Place& place_;
    MapLayoutLayerDataConfig layer_;
};

/// One plane for the wet part of each block of cells. Water at the rim reaches the horizon.
void AddWater(const Grid& grid, CellRange dressed, std::vector<WaterDataConfig>& planes) {
    const CellRange junctions{dressed.min, dressed.max - 1};
    for (IVec2 block : CellRange{IVec2(0), (junctions.max - junctions.min) / kWaterBlockCells}.Cells()) {
        const IVec2 first = junctions.min + block * kWaterBlockCells;
        Vec2 low(1e6f), high(-1e6f);
        for (IVec2 at : CellRange{first, glm::min(first + kWaterBlockCells - 1, junctions.max)}.Cells()) {
            if (Junction::NorthEastOf(at, [&](IVec2 cell) { return grid.Is(cell, kWetCells); }).Count() == 0) continue;
            low = glm::min(low, Vec2(at));
            high = glm::max(high, Vec2(at + 1));
        }
        // No junction in the block was wet, so the bounds still hold their starting values.
        if (low.x > high.x) continue;
        for (int axis : {0, 1}) {
            // Exact comparison works here because both sides are whole numbers.
            if (low[axis] == dressed.min[axis]) low[axis] -= kHorizonDistance;
            if (high[axis] == dressed.max[axis]) high[axis] += kHorizonDistance;
        }
        planes.push_back({OnGround((low + high) / 2.0f, kWaterLevel), kZero, OnGround(high - low, 1)});
    }
}

}  // namespace

void LayGround(const Place& place, MapLayoutDataConfig& layout) {
    const CellRange dressed = DressedRange(place);
    // Half a cell over, since the tile of cell (x, y) lies between it and (x + 1, y + 1).
    GroundLayer surfaces(place, {0.5f, 0, 0.5f});
    for (IVec2 at : CellRange{dressed.min, dressed.max - 1}.Cells()) surfaces.AddSurfaces(at);

    GroundLayer onCells(place, kZero);
    for (IVec2 at : dressed.Cells()) {
        if (place.grid.At(at) == Cell::Deck) onCells.AddDeck(at);
    }
    onCells.AddHorizon(dressed);

    // Dress adds tiles at cell coordinates to the last layer, so swapping these two would shift
    // its grass by half a cell.
    layout.mapLayerDatas = {surfaces.Take(), onCells.Take()};
    AddWater(place.grid, dressed, layout.waterDatas);
}

}  // namespace wt::content

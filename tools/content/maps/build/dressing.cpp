#include "content/maps/build/layout_builder.h"

#include <optional>

namespace wt::content {
namespace {

/// What a roll is for; each gives other numbers.
enum Purpose { kChance = 10, kPick, kShiftX, kShiftZ, kTurn, kSize, kDetail, kDetailPick };

/// How far north a plant hides a walker's head, per unit of height above it.
constexpr float kHiddenPerHeight = 0.95f;
constexpr float kHeadHeight = 0.45f;
/// How far a fence stands from its cell's middle, towards the walkers that it stops.
constexpr float kFenceLean = 0.32f;

/// Keeps written numbers short.
float Rounded(float value) {
    return std::round(value * 100) / 100;
}

class Dresser {
public:
    Dresser(const Place& place, const MapKit& kit, MapLayoutDataConfig& layout)
        : place_(place), grid_(place.grid), theme_(*place.theme), kit_(kit), layout_(layout) {}

    void PutProps() {
        for (const PlacedProp& prop : place_.props) {
            const bool floats = kit_.props.at(prop.key).body == Body::Floats;
            Put(prop.key, prop.at, floats ? kWaterLevel : grid_.HeightAt(Grid::CellAt(prop.at)), prop.yaw, prop.scale);
        }
    }

    void DressCell(IVec2 at) {
        if (grid_.At(at) == Cell::Fence) return PutFence(at);
        if (IsTaken(at)) return;
        switch (grid_.At(at)) {
            case Cell::Woods: return PlantWoods(at);
            case Cell::Cliff:
            case Cell::Peak: return PlantHeights(at);
            case Cell::Hedge: return Plant(theme_.bushes, at, 0.05f);
            case Cell::Rocks: return Plant(theme_.rocks, at, 0.1f);
            case Cell::Water: return PlantWaterside(at);
            case Cell::Wild: return Sprinkle("tall_grass", at, 1, 0.12f);
            case Cell::Flowers: return Sprinkle(Bloom(at), at, 0.85f, 0.2f);
            case Cell::Path: return Sprinkle("pebbles", at, 0.25f, 0.1f);
            case Cell::Patch: return DressPatch(at);
            case Cell::Ground: return DressOpenGround(at);
            default: return;
        }
    }

private:
    MapLayoutDecorGODataConfig& Put(const std::string& key, Vec2 at, float height, float yaw, float scale = 1) {
        return layout_.mapDecorGODatas.emplace_back(MapLayoutDecorGODataConfig{theme_.catalogue,
                                                                               key,
                                                                               ChunkAt(at),
                                                                               0,
                                                                               0,
                                                                               {Rounded(at.x), height, Rounded(at.y)},
                                                                               {0, Rounded(yaw), 0},
                                                                               Vec3(Rounded(scale))});
    }

    static Vec2 Shifted(IVec2 at, float reach) {
        return Vec2(at) + (Vec2(Roll(at, kShiftX), Roll(at, kShiftZ)) * 2.0f - 1.0f) * reach;
    }
    static const std::string& Pick(const std::vector<std::string>& keys, IVec2 at) {
        return keys[static_cast<std::size_t>(Roll(at, kPick) * keys.size())];
    }
    static float Turn(IVec2 at) { return std::floor(Roll(at, kTurn) * 360); }
    static float Size(IVec2 at) { return 0.88f + 0.26f * Roll(at, kSize); }

    /// Neighbours mostly share a colour, so that flowers come in drifts.
    static std::string Bloom(IVec2 at) {
        const IVec2 drift = Roll(at, kDetailPick) < 0.3f ? at : (at + 100) / 2;
        return fmt::format("flowers{}", static_cast<int>(Roll(drift, kPick) * 3));
    }

    bool IsTaken(IVec2 at) const {
        return std::ranges::any_of(place_.props, [&](const PlacedProp& prop) {
            return Zone{prop.at, kit_.props.at(prop.key).footprint / 2.0f}.DistanceTo(Vec2(at)) < 0.4f;
        });
    }

    bool IsBeside(IVec2 at, std::string_view cells) const {
        return std::ranges::any_of(kNeighbours, [&](IVec2 side) { return grid_.Is(at + side, cells); });
    }

    /// Whether something that tall would stand between the camera and a walker, or grow into a roof.
    bool IsInTheWay(IVec2 at, float height) const {
        const bool nearRoof = std::ranges::any_of(place_.props, [&](const PlacedProp& prop) {
            const PropKind& kind = kit_.props.at(prop.key);
            return kind.body == Body::Building && Zone{prop.at, kind.footprint / 2.0f}.DistanceTo(Vec2(at)) < 0.75f;
        });
        if (nearRoof || place_.kind == PlaceKind::Intro) return nearRoof;
        const int hidden = static_cast<int>((grid_.HeightAt(at) + height - kHeadHeight) * kHiddenPerHeight + 0.7f);
        return std::ranges::any_of(CellRange{at + IVec2(0, 1), at + IVec2(0, hidden)}.Cells(),
                                   [&](IVec2 cell) { return grid_.IsWalkable(cell) || grid_.At(cell) == Cell::Surf; });
    }

    void Plant(const std::vector<std::string>& keys, IVec2 at, float reach) {
        if (!keys.empty()) Put(Pick(keys, at), Shifted(at, reach), grid_.HeightAt(at), Turn(at), Size(at));
    }

    /// Trees stand on every other cell at most, so that crowns touch without merging.
    bool TryTree(IVec2 at, float chance) {
        if ((at.x + at.y) % 2 != 0 || Roll(at, kChance) >= chance) return false;
        if (IsInTheWay(at, kit_.props.at(Pick(theme_.trees, at)).height)) return false;
        Plant(theme_.trees, at, 0.22f);
        return true;
    }

    /// Every cell at the wood's edge holds something, so that the eye sees where walking ends.
    void PlantWoods(IVec2 at) {
        const bool atEdge = IsBeside(at, kWalkableCells);
        if (TryTree(at, atEdge ? 0.8f : 0.52f)) return;
        if (atEdge || Roll(at, kDetail) < 0.12f) return Plant(theme_.bushes, at, 0.1f);
        Sprinkle(Roll(at, kDetailPick) < 0.3f ? Bloom(at) : "tuft", at, 0.35f, 0.25f);
    }

    void PlantHeights(IVec2 at) {
        const bool atBrink = std::ranges::any_of(
            kNeighbours, [&](IVec2 side) { return grid_.HeightAt(at + side) != grid_.HeightAt(at); });
        if (atBrink) return Sprinkle(Roll(at, kDetailPick) < 0.4f ? Bloom(at) : "tuft", at, 0.4f, 0);
        if (TryTree(at, 0.55f)) return;
        if (Roll(at, kDetail) < 0.14f) Plant(Roll(at, kDetailPick) < 0.6f ? theme_.bushes : theme_.rocks, at, 0.2f);
    }

    void PlantWaterside(IVec2 at) {
        if (IsBeside(at, "s")) {
            if ((at.x + at.y) % 2 == 0) Put("buoy", at, kWaterLevel, Turn(at));
        } else if (!IsBeside(at, "=") && IsBeside(at, ".,*T") && Roll(at, kChance) < 0.3f) {
            Plant(theme_.waterside, at, 0.1f);
        }
    }

    /// By the patch's rim the marks are short and kept to the middle of the cell, where long ones would run out over
    /// the ground around it.
    void DressPatch(IVec2 at) {
        const bool inside = std::ranges::all_of(kNeighbours, [&](IVec2 side) { return grid_.Is(at + side, "_"); });
        // Marks run one way, as skaters go round a pond and the waves lay ripples in sand.
        const float yaw = 30 * Roll(at, kTurn) - 15;
        Sprinkle(inside ? "streaks" : "streak", at, 0.8f, inside ? 0.12f : 0, yaw);
    }

    void DressOpenGround(IVec2 at) {
        const float roll = Roll(at, kDetailPick);
        if (roll < 0.05f && IsBeside(at, "T~^")) return Plant(theme_.litter, at, 0.2f);
        Sprinkle(roll < 0.2f ? Bloom(at) : "tuft", at, 0.4f, 0.28f);
    }

    /// Grass, flowers and pebbles are tiles: they are made in the theme's colours and have no shadow.
    void Sprinkle(std::string key, IVec2 at, float chance, float reach, std::optional<float> yaw = std::nullopt) {
        if (Roll(at, kChance + kDetail) >= chance) return;
        const Vec2 spot = Shifted(at, reach);
        layout_.mapLayerDatas.back().mapTileGODatas.push_back({theme_.catalogue,
                                                               std::move(key),
                                                               ChunkAt(at),
                                                               {Rounded(spot.x), grid_.HeightAt(at), Rounded(spot.y)},
                                                               {0, yaw.value_or(Turn(at)), 0}});
    }

    Vec2 FencePost(IVec2 at) const {
        Vec2 post = at;
        for (IVec2 side : kNeighbours) {
            if (grid_.IsWalkable(at + side)) post += Vec2(side) * kFenceLean;
        }
        return post;
    }

    void PutFence(IVec2 at) {
        const Vec2 post = FencePost(at);
        Put("fence_post", post, 0, 0);
        for (IVec2 side : {IVec2(1, 0), IVec2(0, 1)}) {
            if (grid_.At(at + side) != Cell::Fence) continue;
            const Vec2 span = FencePost(at + side) - post;
            Put("fence_rail", post + span / 2.0f, 0, YawOf(span) + 90).localScale.x = Rounded(glm::length(span));
        }
    }

    const Place& place_;
    const Grid& grid_;
    const Theme& theme_;
    const MapKit& kit_;
    MapLayoutDataConfig& layout_;
};

}  // namespace

void Dress(const Place& place, const MapKit& kit, MapLayoutDataConfig& layout) {
    Dresser dresser(place, kit, layout);
    dresser.PutProps();
    const CellRange dressed = DressedRange(place);
    for (IVec2 at : CellRange{dressed.min + 1, dressed.max - 1}.Cells()) dresser.DressCell(at);
}

}  // namespace wt::content

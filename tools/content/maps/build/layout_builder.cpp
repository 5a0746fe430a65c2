/*
 * Assembles the layout of a place, outdoors or indoors, from ground, dressing, colliders and
 * copied records. Roll, ChunkAt and DressedRange are shared with the code that lays and dresses
 * the ground, so a change to one of them shows in both. PlantBehindBuildings alters the grid,
 * while the builders only read it, so its woods appear in a layout only if it runs before them.
 */
#include "content/maps/build/layout_builder.h"

namespace wt::content {
namespace {

constexpr float kChunkSize = 6;
/// How far north of its back a building hides someone's head, per unit of its height.
constexpr float kHiddenPerHeight = 0.55f;

template <class Item>
auto Records(const std::vector<Item>& items) {
    std::vector<decltype(Item::record)> records;
    records.reserve(items.size());
    for (const Item& item : items) records.push_back(item.record);
    return records;
}

std::vector<NPCDataConfig> Characters(const Place& place, const std::string& starter) {
    std::vector<NPCDataConfig> records;
    for (const PlacedCharacter& character : place.characters) {
        NPCDataConfig& record = records.emplace_back(character.record);
        if (const auto team = character.teamByStarter.find(starter); team != character.teamByStarter.end()) {
            // The record is a copy, so the place keeps its own line-up, which also serves a
            // starter that has no entry.
            record.npcDataConfig.monsters = team->second;
        }
    }
    return records;
}

/// An intro begins where its track ends, at the origin.
void MoveSouthEdgeToOrigin(const Place& place, MapLayoutDataConfig& layout) {
    const float shift = place.grid.Range().max.y + 0.5f;
    for (auto& layer : layout.mapLayerDatas) layer.localPosition.z += shift;
    for (auto& decor : layout.mapDecorGODatas) decor.localPosition.z += shift;
    for (auto& water : layout.waterDatas) water.localPosition.z += shift;
}

}  // namespace

float Roll(IVec2 at, int purpose) {
    // Unsigned arithmetic gives negative cells and overflow a defined result.
    std::uint32_t bits =
        static_cast<std::uint32_t>(at.x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(at.y) * 0x85EBCA77u;
    bits += static_cast<std::uint32_t>(purpose) * 0xC2B2AE3Du;
    for (std::uint32_t factor : {0x7FEB352Du, 0x846CA68Bu}) bits = (bits ^ bits >> 15) * factor;
    // 24 bits fit a float exactly, so the result stays below 1 and callers can multiply it by a
    // list's size to get an index.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

int ChunkAt(Vec2 point) {
    // Chunks are centred on multiples of 6: (7, -4) falls in chunk (1, -1) and gets 51 * 100 + 49
    // = 5149. Numbers stay unique while both halves lie in 0 to 99, which holds for coordinates
    // from -303 to just under 297.
    const IVec2 chunk = IVec2(glm::floor(point / kChunkSize + 0.5f)) + 50;
    return chunk.x * 100 + chunk.y;
}

CellRange DressedRange(const Place& place) {
    CellRange drawn = place.grid.Range();
    switch (place.kind) {
        case PlaceKind::City: return {drawn.min - IVec2(6, 6), drawn.max + IVec2(6, 10)};
        case PlaceKind::Arena: return {drawn.min - IVec2(2, 2), drawn.max + IVec2(2, 2)};
        default: return drawn;
    }
}

void PlantBehindBuildings(Place& place, const MapKit& kit) {
    if (place.kind != PlaceKind::City) return;
    for (const PlacedProp& prop : place.props) {
        const PropKind& kind = kit.props.at(prop.key);
        if (kind.body != Body::Building) continue;
        const Vec2 half = kind.footprint / 2.0f;
        const Vec2 farCorner = prop.at + half + Vec2(0, kind.height * kHiddenPerHeight);
        // A building at (10, 10) that is 4 by 4 and 4 high covers x 8 to 12 and y 10 to 14, since
        // 12 + 4 * 0.55 is 14.2.
        const CellRange hidden{glm::ceil(prop.at - Vec2(half.x, 0)), glm::floor(farCorner)};
        for (IVec2 at : hidden.Cells()) {
            if (place.grid.IsWalkable(at)) place.grid.Set(at, Cell::Woods);
        }
    }
}

MapLayoutDataConfig BuildOutdoors(const Place& place, const MapKit& kit, const std::string& starter) {
    MapLayoutDataConfig layout{.format = kLayoutFormat};
    layout.chunkSize = Vec3(kChunkSize);
    LayGround(place, layout);
    // Needs the layers that LayGround has just made, because it adds its tiles to the last of
    // them.
    Dress(place, kit, layout);
    // Shifts only what is in the lists by now, so it has to follow both steps above.
    if (place.kind == PlaceKind::Intro) MoveSouthEdgeToOrigin(place, layout);
    // Other kinds end here, without a start, colliders or characters.
    if (place.kind != PlaceKind::City) return layout;

    layout.startPos = OnGround(place.start);
    for (const auto& special : place.specials) layout.mapDecorGODatas.push_back(special.record);
    layout.mapColliderDatas = BuildColliders(place, kit);
    layout.specialAreaDatas = Records(place.areas);
    layout.npcDatas = Characters(place, starter);
    layout.foodSpawnerDatas = Records(place.spawners);
    layout.collectableBallDatas = Records(place.balls);
    layout.collectableChestDatas = Records(place.chests);
    return layout;
}

IndoorLayoutDataConfig BuildRoom(const Place& place, const MapKit& kit) {
    IndoorLayoutDataConfig layout{.format = kLayoutFormat};
    layout.indoorLayoutGameObjectData.key = place.room.key;
    layout.indoorMusicType = place.music;
    layout.indoorColliderDatas = BuildColliders(place, kit);
    layout.npcDatas = Characters(place, {});
    layout.specialAreaDatas = Records(place.areas);
    layout.collectableBallDatas = Records(place.balls);
    layout.collectableChestDatas = Records(place.chests);
    return layout;
}

}  // namespace wt::content

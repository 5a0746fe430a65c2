/*
 * Turns the compiled catalogue and the layout files into what the game looks up by key. The
 * catalogue is read once, on first use; the constructors of MapLayoutDataSO and IndoorLayoutDataSO
 * then fill dictionaries of templates from it, first by layout type and then by key. Tile, Decor
 * and RoomObject all search them through Look, which throws rather than return an empty template.
 * Layouts pass through Upgraded as they are read, so callers get the current format.
 * WorldTextAssetDataSO derives the file names from the catalogue's cities, arenas and rooms.
 */
#include "game/world/maps/catalogue/map_catalogue.h"

#include "engine/core/run/runtime.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/content.h"
#include "engine/render/geometry/primitives.h"
#include "engine/scene/pool.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/maps/catalogue/compressed_layout.h"
#include "game/world/maps/catalogue/ground/ground_tiles.h"
#include "game/world/maps/catalogue/prop_pieces.h"
#include "game/world/maps/catalogue/room_object.h"
#include "game/world/maps/catalogue/special_decor.h"

namespace wt {
namespace {

constexpr int kGrassStarter = 2;
constexpr int kWaterStarter = 16;

template <class Type, class Piece>
const Template<Piece>& Look(const std::map<Type, PieceDictionary<Piece>>& catalogues, Type type,
                            const std::string& key) {
    // A missing type and a missing key end in the same error, which names both. The returned
    // reference points into the dictionary, so it lasts only as long as that entry.
    if (const auto catalogue = catalogues.find(type); catalogue != catalogues.end()) {
        if (const auto piece = catalogue->second.find(key); piece != catalogue->second.end()) return piece->second;
    }
    throw std::runtime_error(fmt::format("map catalogue {} has no piece \"{}\"", static_cast<int>(type), key));
}

Atmosphere MiddaySky() {
    return {.fog = {.enabled = true, .start = 18, .end = 70}};
}

/// Rooms stand in a plain dusk, like a doll's house on a dark table.
Atmosphere IndoorSky() {
    return {.sky = {Color::Hex(0x565A8C), Color::Hex(0x474A78), Color::Hex(0x34365A), kClear}};
}

template <class Layout>
Layout Upgraded(Layout layout) {
    // The characters come first, because their upgrade depends on the format the file was written
    // in, which the next line overwrites.
    UpgradeCharacters(layout.format, layout.npcDatas);
    layout.format = kLayoutFormat;
    return layout;
}

}  // namespace

const MapCatalogueData& MapCatalogue() {
    // If reading throws, the static stays unset and the next call tries again. Once read, the
    // catalogue stays in place, so references into it remain valid.
    static const auto catalogue = ReadCompressedLayout<MapCatalogueData>(map_files::kCatalogue);
    return catalogue;
}

MapLayoutDataConfig ReadMapLayout(const std::string& textAsset) {
    return Upgraded(ReadCompressedLayout<MapLayoutDataConfig>(textAsset));
}

IndoorLayoutDataConfig ReadIndoorLayout(const std::string& textAsset) {
    return Upgraded(ReadCompressedLayout<IndoorLayoutDataConfig>(textAsset));
}

void UpgradeCharacters(int format, std::vector<NPCDataConfig>& characters) {
    if (format >= 1) return;
    for (NPCDataConfig& character : characters) {
        // Only ever widens: a trainer that already reaches further keeps its radius, and
        // characters of other types are left alone.
        if (character.npcType == NPCType::TrainerNormal)
            character.beginRadius = std::max(character.beginRadius, kWaitingTrainerReach);
    }
}

Vec3 MapViewPoint(int world, std::string_view name) {
    // An unknown world throws here, from `at`, before the name is looked for.
    const std::vector<ViewData>& views = MapCatalogue().cities.at(world).views;
    const auto view = std::ranges::find(views, name, &ViewData::name);
    if (view == views.end()) throw std::runtime_error(fmt::format("city {} has no view \"{}\"", world, name));
    return view->position;
}

MapLayoutDataSO::MapLayoutDataSO()
    : skyboxDictionary{{SkyBoxType::MidDay, MiddaySky()}, {SkyBoxType::Gym, IndoorSky()}},
      water("Water", [](Object& root) { root.Add<MeshRenderer>(Share(Primitives::Plane())); }) {
    PieceDictionary<MapLayoutDecorGameObject> decor = SpecialDecor();
    // Props come after the special decor, so a prop with the same key replaces it.
    for (const PropData& prop : MapCatalogue().props) decor[prop.key] = PropTemplate(prop);
    int index = 0;
    for (const ThemeData& theme : MapCatalogue().themes) {
        // A theme's position in the catalogue is its MapLayoutType value, the first being 0. The
        // two orders must agree, or layouts would show another theme's tiles.
        const auto type = static_cast<MapLayoutType>(index++);
        mapTileLayoutDictionary[type] = GroundTiles(theme);
        // Decor does not vary by theme, yet each type gets a full copy, so that Look can search
        // tiles and decor in the same way.
        mapDecorLayoutDictionary[type] = decor;
    }
}

MapLayoutDataSO& MapLayoutDataSO::Get() {
    return Runtime::Get<MapLayoutDataSO>();
}

const Template<MapLayoutTileGameObject>& MapLayoutDataSO::Tile(const MapLayoutTileGODataConfig& tile) const {
    return Look(mapTileLayoutDictionary, tile.mapLayoutType, tile.key);
}

const Template<MapLayoutDecorGameObject>& MapLayoutDataSO::Decor(const MapLayoutDecorGODataConfig& decor) const {
    return Look(mapDecorLayoutDictionary, decor.mapLayoutType, decor.key);
}

std::vector<Ref<Object>> MapLayoutDataSO::SpawnWater(const MapLayoutDataConfig& layout, Object& parent) const {
    // The first tile of the first layer decides the colour for all planes of the layout, even if
    // later tiles belong to other themes. Without such a tile, Map1 stands in.
    MapLayoutType theme = MapLayoutType::Map1;
    if (!layout.mapLayerDatas.empty() && !layout.mapLayerDatas[0].mapTileGODatas.empty()) {
        theme = layout.mapLayerDatas[0].mapTileGODatas[0].mapLayoutType;
    }
    std::vector<Ref<Object>> planes;
    for (const WaterDataConfig& record : layout.waterDatas) {
        Object& plane = Pool::Spawn(water, parent);
        // Pose and material are set on every spawn, so that a pooled plane keeps nothing from its
        // last use.
        plane.SetLocalPose(record.localPosition, Euler(record.localEulerAngles), record.localScale);
        plane.Get<MeshRenderer>().material = Material::Water(MapCatalogue().themes.at(static_cast<int>(theme)).water);
        planes.emplace_back(plane);
    }
    return planes;
}

void MapLayoutDataSO::ShowSky(SkyBoxType sky) const {
    // Replaces the atmosphere as a whole, so no setting of the previous sky lingers. A sky without
    // an entry throws; the constructor enters MidDay and Gym.
    Atmosphere::World() = skyboxDictionary.at(sky);
}

IndoorLayoutDataSO::IndoorLayoutDataSO() {
    for (const RoomData& room : MapCatalogue().rooms) {
        // All rooms are filed under Type1, so an object record with another type is not found
        // among them.
        indoorLayoutGameObjectDictionary[IndoorLayoutType::Type1][room.key] = RoomTemplate(room);
    }
}

IndoorLayoutDataSO& IndoorLayoutDataSO::Get() {
    return Runtime::Get<IndoorLayoutDataSO>();
}

const Template<IndoorGameObject>& IndoorLayoutDataSO::RoomObject(const IndoorGameObjectDataConfig& object) const {
    return Look(indoorLayoutGameObjectDictionary, object.indoorLayoutType, object.key);
}

const WorldTextAssetDataSO& WorldTextAssetDataSO::Get() {
    static const WorldTextAssetDataSO assets = [] {
        using namespace map_files;
        const MapCatalogueData& catalogue = MapCatalogue();
        // The values fill the members by position: plant, fire, water, then three empty lists. The
        // order must follow the declaration.
        WorldTextAssetDataSO files{FirstCity("grass"), FirstCity("fire"), FirstCity("water"), {}, {}, {}};
        // World 0 gets the fire map as its entry, the same one MainMap falls back to; MainMap
        // itself does not read that entry.
        for (int world = 0; world < std::ssize(catalogue.cities); ++world) {
            files.worldTextAssetDatas.push_back({catalogue.cities[world].mapName,
                                                 world == 0 ? files.fireStartMap : City(world), Track(world),
                                                 Intro(world)});
        }
        // An arena's id is its index in this list, and a room's index follows the catalogue's
        // order.
        for (int id = 0; id < catalogue.arenaCount; ++id) files.battleTextAssets.push_back(Arena(id));
        for (int room = 0; room < std::ssize(catalogue.rooms); ++room)
            files.indoorLayoutTextAssets.push_back(Room(room));
        return files;
    }();
    return assets;
}

const std::string& WorldTextAssetDataSO::MainMap(int world, int starterId) const {
    // Checked before indexing, since a negative number would turn into a huge index.
    if (world < 0 || world >= std::ssize(worldTextAssetDatas)) {
        throw std::runtime_error(fmt::format("there is no world {}", world));
    }
    if (world > 0) return worldTextAssetDatas[world].mapMainTextAsset;
    // Only world 0 looks at the starter: 2 gives the plant map, 16 the water map, and any other
    // id, even an unknown one, the fire map.
    return starterId == kGrassStarter ? plantStartMap : starterId == kWaterStarter ? waterStartMap : fireStartMap;
}

}  // namespace wt

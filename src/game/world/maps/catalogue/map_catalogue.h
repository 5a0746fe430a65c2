#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/view/atmosphere.h"
#include "engine/scene/template.h"
#include "game/world/areas/area_templates.h"
#include "game/world/maps/layout/map_catalogue_data.h"
#include "game/world/maps/layout/map_layout.h"

namespace wt {

class IndoorGameObject;
class MapLayoutDecorGameObject;
class MapLayoutTileGameObject;

template <class Piece>
using PieceDictionary = std::unordered_map<std::string, Template<Piece>>;

/// The compiled list of themes, props, rooms and cities.
const MapCatalogueData& MapCatalogue();

/// Both throw an error that names the file when it is missing or damaged. An older layout is brought up to the
/// current format.
MapLayoutDataConfig ReadMapLayout(const std::string& textAsset);
IndoorLayoutDataConfig ReadIndoorLayout(const std::string& textAsset);

/// Brings the characters of a layout of an older format up to the current one.
void UpgradeCharacters(int format, std::vector<NPCDataConfig>& characters);

/// The spot of a city that its map marks with `view NAME`. Throws when there is none.
Vec3 MapViewPoint(int world, std::string_view name);

/// The templates of outdoor layouts.
class MapLayoutDataSO {
public:
    MapLayoutDataSO();
    /// This run's.
    static MapLayoutDataSO& Get();

    std::map<MapLayoutType, PieceDictionary<MapLayoutTileGameObject>> mapTileLayoutDictionary;
    std::map<MapLayoutType, PieceDictionary<MapLayoutDecorGameObject>> mapDecorLayoutDictionary;
    std::map<SkyBoxType, Atmosphere> skyboxDictionary;
    Template<> water;
    SpecialAreaDictionary specialAreaDictionary = OutdoorAreaTemplates();

    /// Both throw, naming the key, when the catalogue lacks it.
    const Template<MapLayoutTileGameObject>& Tile(const MapLayoutTileGODataConfig& tile) const;
    const Template<MapLayoutDecorGameObject>& Decor(const MapLayoutDecorGODataConfig& decor) const;

    /// Takes the layout's water planes from the pool, in the colour of its tiles' theme.
    std::vector<Ref<Object>> SpawnWater(const MapLayoutDataConfig& layout, Object& parent) const;
    void ShowSky(SkyBoxType sky) const;
};

/// The templates of rooms.
class IndoorLayoutDataSO {
public:
    IndoorLayoutDataSO();
    static IndoorLayoutDataSO& Get();

    std::map<IndoorLayoutType, PieceDictionary<IndoorGameObject>> indoorLayoutGameObjectDictionary;
    SpecialAreaDictionary specialAreaDictionary = IndoorAreaTemplates();

    const Template<IndoorGameObject>& RoomObject(const IndoorGameObjectDataConfig& object) const;
};

/// The content files of one world.
struct WorldTextAssetData {
    std::string mapName;
    std::string mapMainTextAsset;
    std::string mapRunningTextAsset;
    std::string mapIntroTextAsset;
};

/// Which content file holds which layout.
struct WorldTextAssetDataSO {
    static const WorldTextAssetDataSO& Get();

    std::string plantStartMap;
    std::string fireStartMap;
    std::string waterStartMap;
    std::vector<WorldTextAssetData> worldTextAssetDatas;
    std::vector<std::string> battleTextAssets;
    std::vector<std::string> indoorLayoutTextAssets;

    /// The first city differs by starter species. Throws when there is no such world.
    const std::string& MainMap(int world, int starterId) const;
};

}  // namespace wt

#pragma once

#include <string>
#include <vector>

#include "game/world/maps/layout/npc_data_config.h"
#include "game/world/maps/layout/placement_configs.h"

namespace wt {

/// The form of the compiled layouts. Those compiled before it was marked read as 0: their waiting trainers' records
/// held a reach of one unit, which the game widened to its own. From 1 on, a record holds the whole reach.
inline constexpr int kLayoutFormat = 1;

/// The running counts at which a group of combined pieces moves on to its next mesh.
struct MapConstants {
    static constexpr int MAX_VERT_CHUNK = 4000;
    static constexpr int MAX_TRIS_CHUNK = 2000;
};

struct MapLayoutTileGODataConfig {
    MapLayoutType mapLayoutType = MapLayoutType::Map1;
    std::string key;
    int chunk = 0;  ///< Only pieces of one chunk are combined.
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};

    void Fields(auto& field) {
        field("mapLayoutType", mapLayoutType);
        field("key", key);
        field("chunk", chunk);
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
    }
};

struct MapLayoutLayerDataConfig {
    Vec3 localPosition{0};  ///< Added to the position of each tile.
    std::vector<MapLayoutTileGODataConfig> mapTileGODatas;

    void Fields(auto& field) {
        field("localPosition", localPosition);
        field("mapTileGODatas", mapTileGODatas);
    }
};

struct MapLayoutDecorGODataConfig {
    MapLayoutType mapLayoutType = MapLayoutType::Map1;
    std::string key;
    int chunk = 0;
    int barrierID = 0;     ///< For a piece that carries a laser barrier; unique in its world.
    int barrierLevel = 0;  ///< The puzzle that opens that barrier.
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};

    void Fields(auto& field) {
        field("mapLayoutType", mapLayoutType);
        field("key", key);
        field("chunk", chunk);
        field("barrierID", barrierID);
        field("barrierLevel", barrierLevel);
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
    }
};

/// A city, an arena, or the scenery at the end of a running track.
struct MapLayoutDataConfig {
    int format = 0;
    SkyBoxType skyboxType = SkyBoxType::MidDay;
    Vec3 startPos{0};
    Vec3 startEulerAngle{0};
    Vec3 chunkSize{0};
    std::vector<MapLayoutLayerDataConfig> mapLayerDatas;
    std::vector<MapLayoutDecorGODataConfig> mapDecorGODatas;
    std::vector<MapColliderDataConfig> mapColliderDatas;
    std::vector<SpecialAreaDataConfig> specialAreaDatas;
    std::vector<NPCDataConfig> npcDatas;
    std::vector<FoodSpawnerDataConfig> foodSpawnerDatas;
    std::vector<CollectableBallDataConfig> collectableBallDatas;
    std::vector<CollectableChestDataConfig> collectableChestDatas;
    std::vector<WaterDataConfig> waterDatas;

    void Fields(auto& field) {
        field("format", format);
        field("skyboxType", skyboxType);
        field("startPos", startPos);
        field("startEulerAngle", startEulerAngle);
        field("chunkSize", chunkSize);
        field("mapLayerDatas", mapLayerDatas);
        field("mapDecorGODatas", mapDecorGODatas);
        field("mapColliderDatas", mapColliderDatas);
        field("specialAreaDatas", specialAreaDatas);
        field("npcDatas", npcDatas);
        field("foodSpawnerDatas", foodSpawnerDatas);
        field("collectableBallDatas", collectableBallDatas);
        field("collectableChestDatas", collectableChestDatas);
        field("waterDatas", waterDatas);
    }
};

struct IndoorGameObjectDataConfig {
    std::string key;
    IndoorLayoutType indoorLayoutType = IndoorLayoutType::Type1;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};

    void Fields(auto& field) {
        field("key", key);
        field("indoorLayoutType", indoorLayoutType);
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
    }
};

/// A room.
struct IndoorLayoutDataConfig {
    int format = 0;
    IndoorGameObjectDataConfig indoorLayoutGameObjectData;
    IndoorMusicType indoorMusicType = IndoorMusicType::Default;
    std::vector<MapColliderDataConfig> indoorColliderDatas;
    std::vector<NPCDataConfig> npcDatas;
    std::vector<SpecialAreaDataConfig> specialAreaDatas;
    std::vector<CollectableBallDataConfig> collectableBallDatas;
    std::vector<CollectableChestDataConfig> collectableChestDatas;

    void Fields(auto& field) {
        field("format", format);
        field("indoorLayoutGameObjectData", indoorLayoutGameObjectData);
        field("indoorMusicType", indoorMusicType);
        field("indoorColliderDatas", indoorColliderDatas);
        field("npcDatas", npcDatas);
        field("specialAreaDatas", specialAreaDatas);
        field("collectableBallDatas", collectableBallDatas);
        field("collectableChestDatas", collectableChestDatas);
    }
};

}  // namespace wt

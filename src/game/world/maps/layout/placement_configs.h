#pragma once

#include "engine/math/math.h"
#include "game/world/maps/layout/layout_enums.h"

namespace wt {

struct MapColliderDataConfig {
    MapColliderType mapColliderType = MapColliderType::Box;
    Vec3 localEulerAngles{0};
    Vec3 center{0};  ///< In world space.
    Vec3 size{0};    ///< Of a box, along its turned axes.
    float radius = 0;
    float height = 0;
    int capsuleDirection = 0;  ///< 0 x, 1 y, 2 z.
    bool isFromDecor = false;

    void Fields(auto& field) {
        field("mapColliderType", mapColliderType);
        field("localEulerAngles", localEulerAngles);
        field("center", center);
        field("size", size);
        field("radius", radius);
        field("height", height);
        field("capsuleDirection", capsuleDirection);
        field("isFromDecor", isFromDecor);
    }
};

/// A door, road, mini-game spot or crossing.
struct SpecialAreaDataConfig {
    SpecialAreaType specialArenaType = SpecialAreaType::Running;
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};
    int value1 = 0;  ///< Road: target world. Door: room. Fishing and betting: the spot's id.
    Vec3 value2{0};  ///< Road: the arrow's angles. Fishing: the direction of the water.
    int value3 = 0;  ///< Fishing and betting: the key of the spot's data.

    void Fields(auto& field) {
        field("specialArenaType", specialArenaType);
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
        field("value1", value1);
        field("value2", value2);
        field("value3", value3);
    }
};

struct FoodSpawnerDataConfig {
    Vec3 localPosition{0};
    IVec2 spawnAmmountInterval{8, 12};    ///< Apples per drop; the top is excluded.
    Vec2 spawnDelayTimeInterval{20, 30};  ///< Seconds between drops.
    float radius = 5;
    float despawnTime = 20;

    void Fields(auto& field) {
        field("localPosition", localPosition);
        field("spawnAmmountInterval", spawnAmmountInterval);
        field("spawnDelayTimeInterval", spawnDelayTimeInterval);
        field("radius", radius);
        field("despawnTime", despawnTime);
    }
};

struct CollectableBallDataConfig {
    int id = 0;
    BallType ballType = BallType::Ball_Normal;
    Vec3 localPosition{0};

    void Fields(auto& field) {
        field("id", id);
        field("ballType", ballType);
        field("localPosition", localPosition);
    }
};

struct CollectableChestDataConfig {
    int id = 0;
    ChestType chestType = ChestType::Chest_Normal;
    Vec3 localPosition{0};

    void Fields(auto& field) {
        field("id", id);
        field("chestType", chestType);
        field("localPosition", localPosition);
    }
};

/// A water plane, one unit square before scaling.
struct WaterDataConfig {
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};

    void Fields(auto& field) {
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
    }
};

}  // namespace wt

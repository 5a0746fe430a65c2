/*
 * Holds the plain data of one level: the road's modules, the objects that stand on it and the
 * poses of its food. The structs hand their members by name to a caller's `field`, so a single
 * Fields serves whatever visits it, and a level passes its lists on as whole members.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

namespace wt {

namespace RunningConstants {
inline constexpr float MODULE_LENGTH = 7;
/// Between the walls.
inline constexpr float kRoadWidth = 5;
}  // namespace RunningConstants

enum class RunningMapType { Map1, Map2, Map3 };

struct RunningModuleData {
    RunningMapType runningMapType = RunningMapType::Map1;
    std::string key;

    void Fields(auto& field) {
        field("runningMapType", runningMapType);
        field("key", key);
    }
};

/// A pose on the track.
struct RunningFoodData {
    Vec3 localPosition{0};
    Vec3 localEulerAngles{0};
    Vec3 localScale{1};

    void Fields(auto& field) {
        field("localPosition", localPosition);
        field("localEulerAngles", localEulerAngles);
        field("localScale", localScale);
    }
};

struct RunningObjectData : RunningModuleData, RunningFoodData {
    // Both bases report to the same `field`, so an object is one flat record of five keys:
    // runningMapType, key and the three parts of the pose.
    void Fields(auto& field) {
        RunningModuleData::Fields(field);
        RunningFoodData::Fields(field);
    }
};

/// The road into one city.
struct RunningLevelData {
    RunningMapType runningMapType = RunningMapType::Map1;
    std::vector<RunningModuleData> runningModuleDatas;
    std::vector<RunningObjectData> runningObjectDatas;
    std::vector<RunningFoodData> runningFoodDatas;

    void Fields(auto& field) {
        field("runningMapType", runningMapType);
        field("runningModuleDatas", runningModuleDatas);
        field("runningObjectDatas", runningObjectDatas);
        field("runningFoodDatas", runningFoodDatas);
    }
};

}  // namespace wt

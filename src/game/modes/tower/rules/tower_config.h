#pragma once

#include "game/modes/tower/rules/tower_data.h"

namespace wt {

/// The towers' floors and passes. A type that is no tower reads as the first one.
class TowerConfig {
public:
    /// Reads the towers' tables now, for a caller that boots, so that the first look at a tower does not stall.
    static void LoadTables();
    static const std::vector<FloorData>& GetFloorsByType(TowerType type);
    static int FloorCount(TowerType type) { return static_cast<int>(GetFloorsByType(type).size()); }
    /// An index outside the tower gives its last floor.
    static const FloorData& GetFloor(int indexFloor, TowerType type);
    /// Empty for a type that is no tower.
    static const std::vector<RewardPassDataFloor>& GetRewardPassData(TowerType type);
    static AttackType GetAttackTypeByID(int id);
    /// The icon of a species' attack type.
    static const char* AttackIcon(int id);
    /// Writes each floor's power to the debug log, for balancing.
    static void LogPower(TowerType type);
};

/// A monster's power as the towers show it; 0 for an empty slot.
std::int64_t PowerOf(const EnemyDataConfig::Monster& monster);
std::int64_t PowerOf(const FloorData& floor);

}  // namespace wt

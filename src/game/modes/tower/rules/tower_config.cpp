/*
 * Reads the tower and attack type tables and looks rows up in them. Each table is loaded on first
 * use, or earlier through LoadTables, and then kept, so the references handed out stay good. Floor
 * lookups go through GetFloorsByType and its fallback, and a floor's power is the sum over its
 * monsters.
 */
#include "game/modes/tower/rules/tower_config.h"

#include "engine/core/diagnostics/log.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/data/tables/table.h"

namespace wt {
namespace {

struct AttackTypeRow {
    int id = 0;
    AttackType type = AttackType::Melee;

    void Fields(auto& field) {
        field("id", id);
        field("type", type);
    }
};

const std::vector<AttackTypeRow>& AttackTypes() {
    // A local static is filled once, on the first call, even if two threads arrive together.
    static const auto rows = LoadTable<AttackTypeRow>("attack_types");
    return rows;
}

const std::vector<TowerData>& Towers() {
    static const auto towers = LoadTable<TowerData>("towers");
    return towers;
}

}  // namespace

void TowerConfig::LoadTables() {
    Towers();
    AttackTypes();
}

const std::vector<FloorData>& TowerConfig::GetFloorsByType(TowerType type) {
    const TowerData* tower = FindRow(Towers(), &TowerData::type, type);
    // The fallback needs a table with at least one tower, since front() of an empty vector is
    // undefined.
    return (tower ? *tower : Towers().front()).floors;
}

const FloorData& TowerConfig::GetFloor(int indexFloor, TowerType type) {
    const auto& floors = GetFloorsByType(type);
    // In a tower of 100 floors, index -1 or 100 gives floors[99]. For All the index is ignored,
    // and the last floor of whatever list GetFloorsByType chose comes back.
    const bool exists = type != TowerType::All && indexFloor >= 0 && indexFloor < std::ssize(floors);
    return exists ? floors[indexFloor] : floors.back();
}

const std::vector<RewardPassDataFloor>& TowerConfig::GetRewardPassData(TowerType type) {
    // Static because the method returns a reference, which must outlive the call.
    static const std::vector<RewardPassDataFloor> none;
    const TowerData* tower = FindRow(Towers(), &TowerData::type, type);
    return tower ? tower->pass : none;
}

AttackType TowerConfig::GetAttackTypeByID(int id) {
    return RowById(AttackTypes(), id, "species").type;
}

const char* TowerConfig::AttackIcon(int id) {
    return GetAttackTypeByID(id) == AttackType::Ranged ? "range_ranged" : "range_melee";
}

void TowerConfig::LogPower(TowerType type) {
    for (const FloorData& floor : GetFloorsByType(type)) Log::Debug("{}", PowerOf(floor));
}

std::int64_t PowerOf(const EnemyDataConfig::Monster& monster) {
    return static_cast<std::int64_t>(ConfigTables::CalculateMonsterPower(monster.monster_id, monster.monster_level));
}

std::int64_t PowerOf(const FloorData& floor) {
    std::int64_t power = 0;
    for (const auto& monster : floor.enemyDataConfig.monsters) power += PowerOf(monster);
    return power;
}

}  // namespace wt

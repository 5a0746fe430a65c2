/*
 * Describes the records that the tower tables are made of, from a whole tower down to a single
 * reward. Each record lists its members in a Fields method, which hands a visitor the key and the
 * member together, so one list serves whoever walks the record. The defaults stand for whatever
 * the visitor leaves untouched.
 */
#pragma once

#include <vector>

#include "game/core/data/enemy_data_config.h"
#include "game/core/data/ids.h"

namespace wt {

/// Places on each side of a tower's field.
inline constexpr int kTowerSlotCount = 5;

enum class AttackType { Melee, Ranged };

// BagEntryOf uses these values as indexes into its array, so the order must match there. Pet has
// no entry in it and must stay last.
enum class RewardTower { Food, Gold, Diamond, BoxNormal, BoxEpic, BoxLegend, BallNormal, BallSpecial, BallEpic, Pet };

struct FloorData {
    struct RewardData {
        BagAssetType rewardType = BagAssetType::Food;
        int amount = 0;

        void Fields(auto& field) {
            field("rewardType", rewardType);
            field("amount", amount);
        }
    };

    struct RewardMonster {
        int id = 0;
        int level = 1;  ///< Counted from 1.

        void Fields(auto& field) {
            field("id", id);
            field("level", level);
        }
    };

    bool isBoss = false;
    // When isBoss is set the tower page reads the first entry, so a boss floor needs at least one.
    std::vector<int> indexBoss;  ///< The enemy slots that hold a boss.
    EnemyDataConfig enemyDataConfig;
    // The order counts: PayFloor pays from the front and can stop early, as a sweep does after
    // two.
    std::vector<RewardData> rewards;            ///< Food, coins, diamonds.
    std::vector<RewardMonster> rewardMonsters;  ///< None or one.

    void Fields(auto& field) {
        field("isBoss", isBoss);
        field("indexBoss", indexBoss);
        field("enemyDataConfig", enemyDataConfig);
        field("rewards", rewards);
        field("rewardMonsters", rewardMonsters);
    }
};

struct RewardPassData {
    RewardTower type = RewardTower::Food;
    int amount = 0;  ///< For a pet, its level from 1.
    // Read for a pet reward; the other types are found by type alone.
    int idPet = 0;

    void Fields(auto& field) {
        field("type", type);
        field("amount", amount);
        field("idPet", idPet);
    }
};

struct RewardPassDataFloor {
    std::vector<RewardPassData> freeReward;
    std::vector<RewardPassData> premiumReward;

    void Fields(auto& field) {
        field("freeReward", freeReward);
        field("premiumReward", premiumReward);
    }
};

struct TowerData {
    TowerType type = TowerType::All;
    std::vector<FloorData> floors;
    std::vector<RewardPassDataFloor> pass;  ///< A row for each floor.

    void Fields(auto& field) {
        field("type", type);
        field("floors", floors);
        field("pass", pass);
    }
};

}  // namespace wt

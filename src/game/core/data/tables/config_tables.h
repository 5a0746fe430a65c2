#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/ids.h"
#include "game/core/data/tables/config_rows.h"
#include "game/core/data/tables/monster_data_config.h"

namespace wt {

/// The game's tables and the formulas on them; call them through `DataManager`. Levels count from 0.
/// An index, level or key that the tables lack throws, unless told otherwise.
class ConfigTables {
public:
    struct LevelCost {
        float food;  ///< -1 when the level is paid in coins.
        float coin;
    };
    struct EvoCost {
        int coin;
        int diamond;
    };

    /// Reads every table now, so that a broken one stops the start and not a battle.
    static void LoadTables();

    // Species

    static const std::vector<MonsterDataConfig>& MonsterRawDatas();
    /// An empty row for an unknown species.
    static const MonsterDataConfig& GetMonsterDataConfig(int id);
    /// The stage, 0..2.
    static int GetEvolutionLevel(int id, int level);
    /// The name of the species at the stage of that level.
    static const std::string& GetMonsterName(int id, int level);
    /// The `Element` index.
    static int GetMonsterType(int id);
    /// An element's name; empty for any other index.
    static std::string GetTypeName(int index);
    static bool IsMonsterLegend(int id);

    /// The table's value before evolution bonuses. Kinds: 0 attack, 1 health, 2 speed, 3 crit; any other gives 0.
    static float GetStat(int id, int level, int kind);
    static float GetEvoStat(int id, int level);
    static float GetHealthStat(int id, int level);
    static float GetAttackStat(int id, int level);
    static float GetCritStat(int id, int level);
    static float GetSpeedStat(int id, int level);
    /// 0 for an empty slot (an id below 0).
    static float CalculateMonsterPower(int id, int level);
    static float GetDodgeRate(float speed) { return DodgePercent(speed); }
    static float GetCritRate(float crit) { return CritPercent(crit); }
    static LevelCost GetCost(int id, int level);
    /// The price of the next evolution.
    static EvoCost GetEvoCost(int id, int level);
    /// The factor on damage between two elements.
    static float GetCouterValue(int attackerElement, int defenderElement);

    // Kinds of things in the bag

    static bool IsEquipmentAsset(int id);
    static bool IsItemsAsset(int id);
    static bool IsHatItem(int id);
    static bool IsSkinItem(int id);
    static bool IsRodItem(int id);
    static bool IsVehicleItem(int id);
    static bool IsBallItem(int id);
    static bool IsBoxItem(int id);
    static bool IsEggItem(int id);
    static bool IsEggSharpItem(int id);

    // Ranks

    static const std::vector<RankDataConfig>& GetRankDataConfigs();
    static const RankDataConfig& GetRankData(Rank rank);
    /// Below the first rank, the "Unrank" row.
    static const RankDataConfig& GetRankData(int points);
    /// The last rank is followed by itself, and "Unrank" by the first.
    static const RankDataConfig& GetNextRank(const RankDataConfig& rank);
    /// -1 for "Unrank".
    static int GetRankIdx(const RankDataConfig& rank);
    static bool IsMaxRank(const RankDataConfig& rank);
    /// By rank index.
    static const std::vector<GenarateLineupConfig>& GetGenarateLineupConfig();

    // Battle rewards

    static BattleRewardConfig GetBattleRewardConfig(int points);
    static int GetBattleCoinReward(int points) { return GetBattleRewardConfig(points).Coin; }
    static int GetBattleFoodReward(int points) { return GetBattleRewardConfig(points).Food; }
    /// Changes one row for the rest of the run, or until `LoadBattleRewardData`.
    static void SetBattleFoodReward(int index, int food);
    static void LoadBattleRewardData();

    // The rest

    /// A random name.
    static const std::string& GetNameByGender(bool male);
    static const std::string& GetDialogText(std::string_view key);
    /// An empty row for an unknown block.
    static const DiggingBlockRewardConfig& GetDiggingBlockDataConfig(int id);
    /// By achievement id.
    static const std::vector<AchievementDataConfig>& AchievementDataConfigs();
    /// Shortens numbers above 100,000 with K, M or B.
    static std::string FormatNumber(std::int64_t number);
};

}  // namespace wt

#pragma once

#include <string>
#include <vector>

#include "game/core/data/ids.h"

namespace wt {

struct NameDataConfig {
    std::string name;
    std::string gender;  ///< "male" or "female".

    void Fields(auto& field) {
        field("name", name);
        field("gender", gender);
    }
};

struct BattleRewardConfig {
    int Point = 0;  ///< Battle points from which this row pays.
    int Food = 0;
    int Coin = 0;

    void Fields(auto& field) {
        field("Point", Point);
        field("Food", Food);
        field("Coin", Coin);
    }
};

struct RankDataConfig {
    int Point = 0;  ///< Rank points at which the rank starts.
    std::string Division;
    std::string DivisionDetail;
    int Reward = 0;  ///< Diamonds.

    bool operator==(const RankDataConfig&) const = default;
    void Fields(auto& field) {
        field("Point", Point);
        field("Division", Division);
        field("DivisionDetail", DivisionDetail);
        field("Reward", Reward);
    }
};

/// How the line-ups of one rank's generated players are drawn.
struct GenarateLineupConfig {
    int Max_monster_NPC_got = 0;
    int Legend_in_team = 0;  ///< Percent chance of each pick.
    int Min_level = 0;
    int Max_level = 0;

    void Fields(auto& field) {
        field("Max_monster_NPC_got", Max_monster_NPC_got);
        field("Legend_in_team", Legend_in_team);
        field("Min_level", Min_level);
        field("Max_level", Max_level);
    }
};

struct DialogTextConfig {
    std::string key;
    std::string en;
    std::string vi;

    void Fields(auto& field) {
        field("key", key);
        field("en", en);
        field("vi", vi);
    }
};

struct DiggingBlockRewardConfig {
    int ID = 0;
    std::string HasReward;  ///< "Yes" when it has one.
    int RewardValue = 0;
    std::string RewardType;  ///< "Gold", "Diamond", "Apple", or "Box1" to "Box5".

    void Fields(auto& field) {
        field("ID", ID);
        field("HasReward", HasReward);
        field("RewardValue", RewardValue);
        field("RewardType", RewardType);
    }
};

/// One step of an achievement.
struct AchievementQuestDataConfig {
    int rewardID = 0;
    BagAssetType rewardType = BagAssetType::Item;
    int rewardAmmountOrExpired = 0;  ///< An amount, or for equipment its minutes (0 is for good).
    int completeValue = 0;
    int conditionValue = -1;  ///< What a report must carry to count while this step is current.

    void Fields(auto& field) {
        field("rewardID", rewardID);
        field("rewardType", rewardType);
        field("rewardAmmountOrExpired", rewardAmmountOrExpired);
        field("completeValue", completeValue);
        field("conditionValue", conditionValue);
    }
};

struct AchievementDataConfig {
    std::string name;
    std::string description;  ///< {0} stands for the step's condition and {1} for its target.
    AchievementType type = AchievementType::UpgradeMonster;
    std::vector<AchievementQuestDataConfig> questConfigs;

    /// The step that follows that many claims; the last one stays current for ever.
    const AchievementQuestDataConfig& GetAchievementDetail(int rewardCollect) const {
        return rewardCollect < std::ssize(questConfigs) ? questConfigs.at(rewardCollect) : questConfigs.back();
    }

    void Fields(auto& field) {
        field("name", name);
        field("description", description);
        field("type", type);
        field("questConfigs", questConfigs);
    }
};

}  // namespace wt

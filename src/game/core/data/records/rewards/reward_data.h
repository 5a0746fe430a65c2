/*
 * Holds the saved state of daily rewards and achievements. Each record hands its members to a
 * visitor through Fields, and the outer records pass on the inner ones, so the data forms a tree
 * of named values. Achievement entries keep only counters; what a step requires comes from the
 * config tables.
 */
#pragma once

#include <cstdint>

#include "engine/io/json/stable_list.h"

namespace wt {

struct DailyRewardDataRuntime {
    std::int16_t reciveCount = 0;  ///< Days claimed in the current cycle.
    bool hasClaimedRewardToday = false;

    void Fields(auto& field) {
        field("reciveCount", reciveCount);
        field("hasClaimedRewardToday", hasClaimedRewardToday);
    }
};

struct DailyQuestDataRuntime {
    // There are no values to hand over, but the method lets DailyDataRuntime pass this record on
    // like its sibling.
    void Fields(auto&) {}
};

struct DailyDataRuntime {
    DailyRewardDataRuntime dailyRewardDataRuntime;
    DailyQuestDataRuntime dailyQuestDataRuntime;

    void Fields(auto& field) {
        field("dailyRewardDataRuntime", dailyRewardDataRuntime);
        field("dailyQuestDataRuntime", dailyQuestDataRuntime);
    }
};

// Declarations are enough here, because the methods below only return references to these types.
struct AchievementDataConfig;
struct AchievementQuestDataConfig;

struct AchievementDataRuntime {
    int id = 0;            ///< Index into the achievement table.
    int completion = 0;    ///< Only grows.
    // Also the zero-based index of the step in progress: after 2 claims, step 2 is current.
    int reciveReward = 0;  ///< Steps claimed.

    const AchievementDataConfig& Config() const;
    const AchievementQuestDataConfig& CurrentStep() const;
    bool IsAllClaimed() const;
    bool IsClaimable() const;

    void Fields(auto& field) {
        // The keys are strings of their own, so changing one, even its spelling, breaks the match
        // with data saved under the old key.
        field("id", id);
        field("completion", completion);
        field("reciveReward", reciveReward);
    }
};

struct AchievementListDataRuntime {
    StableList<AchievementDataRuntime> listAchievementCompletionData;

    /// Creates the entry when it is missing.
    AchievementDataRuntime& GetAchievementCompleteDataRuntime(int id);

    void Fields(auto& field) { field("listAchievementCompletionData", listAchievementCompletionData); }
};

}  // namespace wt

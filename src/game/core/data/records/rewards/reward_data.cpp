/*
 * Joins an achievement's saved counters with its config entry to tell which step is current and
 * whether its reward can be claimed.
 */
#include "game/core/data/records/rewards/reward_data.h"

#include "game/core/data/tables/config_tables.h"

namespace wt {

const AchievementDataConfig& AchievementDataRuntime::Config() const {
    return ConfigTables::AchievementDataConfigs().at(id);
}

const AchievementQuestDataConfig& AchievementDataRuntime::CurrentStep() const {
    return Config().GetAchievementDetail(reciveReward);
}

bool AchievementDataRuntime::IsAllClaimed() const {
    return reciveReward >= std::ssize(Config().questConfigs);
}

bool AchievementDataRuntime::IsClaimable() const {
    // The order matters: once all steps are claimed, reciveReward equals the number of steps, and
    // CurrentStep would ask for one past the last.
    return !IsAllClaimed() && completion >= CurrentStep().completeValue;
}

AchievementDataRuntime& AchievementListDataRuntime::GetAchievementCompleteDataRuntime(int id) {
    return listAchievementCompletionData.FindOrAdd(&AchievementDataRuntime::id, id);
}

}  // namespace wt

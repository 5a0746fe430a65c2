/*
 * Drops achievement entries with an unknown or repeated id, then bounds the numbers of those that
 * remain. Ids go first, so that Config() is asked only about known achievements.
 */
#include <set>

#include "game/core/data/records/rewards/reward_data.h"
#include "game/core/data/saves/record_repair.h"
#include "game/core/data/saves/repair_rules.h"
#include "game/core/data/tables/config_tables.h"

namespace wt {

using repair::KeepCount;
using repair::KeepWithin;

void RepairAchievements(AchievementListDataRuntime& achievements) {
    const int known = static_cast<int>(ConfigTables::AchievementDataConfigs().size());
    std::set<int> seen;
    achievements.listAchievementCompletionData.RemoveIf([&](const AchievementDataRuntime& entry) {
        // The insert runs last, so only ids in range are remembered. With 10 known achievements,
        // the ids 3, 3 and 12 leave a single 3.
        if (entry.id >= 0 && entry.id < known && seen.insert(entry.id).second) return false;
        Log::Warning("the save holds an unknown or repeated achievement {}; it is left out", entry.id);
        return true;
    });
    for (AchievementDataRuntime& entry : achievements.listAchievementCompletionData) {
        KeepCount(entry.completion, "an achievement's completion");
        // The upper bound is the size itself, since claiming all of five steps gives 5.
        KeepWithin(entry.reciveReward, 0, static_cast<int>(entry.Config().questConfigs.size()),
                   "an achievement's claimed steps");
    }
}

}  // namespace wt

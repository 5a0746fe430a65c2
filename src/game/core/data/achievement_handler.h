#pragma once

#include <vector>

#include "engine/core/run/runtime.h"
#include "game/core/data/ids.h"
#include "game/core/data/records/rewards/reward_data.h"

namespace wt {

/// Counts what the player does towards the achievements.
class AchievementHandler {
public:
    /// Raised for each achievement whose current step a report leaves reached.
    static inline PerRun<Signal<>> OnCompleteAchievement;

    /// Adds `completion` to every achievement of that type whose current step asks for `condition`.
    static void OnPerformAchievementQuest(AchievementType achievementType, int completion, int condition = -1);
    /// The records of that type in table order, created when missing.
    static std::vector<AchievementDataRuntime*> GetAchievementDataRuntime(AchievementType achievementType);
};

}  // namespace wt

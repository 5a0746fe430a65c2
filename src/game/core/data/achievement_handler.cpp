/*
 * Turns reports of what the player did into progress on the achievement records, which belong to
 * the data manager. A report first gathers the records of its type, then adds to each and
 * announces those that have reached their step.
 */
#include "game/core/data/achievement_handler.h"

#include "game/core/data/data_manager.h"
#include "game/core/data/records/record_rules.h"

namespace wt {

void AchievementHandler::OnPerformAchievementQuest(AchievementType achievementType, int completion, int condition) {
    for (AchievementDataRuntime* achievement : GetAchievementDataRuntime(achievementType)) {
        const AchievementQuestDataConfig& step = achievement->CurrentStep();
        if (condition == step.conditionValue) AddSaturating(achievement->completion, completion);
        // Tested even when the condition did not match, so a step already reached is announced
        // again by each later report of its type. Progress is not cut at the goal: 8 plus 3
        // towards 10 stays 11.
        if (achievement->completion < step.completeValue) continue;
        DataManager::InstanceOtherDataRuntime().notifyAchievement = true;
        OnCompleteAchievement->Emit();
    }
}

std::vector<AchievementDataRuntime*> AchievementHandler::GetAchievementDataRuntime(AchievementType achievementType) {
    const std::vector<AchievementDataConfig>& configs = DataManager::AchievementDataConfigs();
    std::vector<AchievementDataRuntime*> records;
    // The position in the table is the id of the record, so moving a row would pair it with
    // another row's progress.
    for (int id = 0; id < std::ssize(configs); ++id) {
        if (configs[id].type != achievementType) continue;
        records.push_back(&DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(id));
    }
    return records;
}

}  // namespace wt

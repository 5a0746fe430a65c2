/*
 * Refuses achievement rows whose steps could not be completed, by comparing them with the
 * evolution levels in the expanded monsters table.
 */
#include "content/tables/table.h"
#include "engine/io/json/record_json.h"
#include "game/core/data/tables/config_rows.h"

namespace wt::content {

void CheckAchievements(const Table& achievements, const Table& monsters) {
    std::set<int> shownEvolutionLevels;
    for (const Row& species : monsters.rows) {
        for (const char* step : {"evol1", "evol2"}) {
            // The first entry of evol1 and evol2 is a level counted from 0, while steps use the
            // shown level, one higher: evolving at 9 rules out a step for 10.
            shownEvolutionLevels.insert(species.cells.At(step).AsArray().at(0).AsInt() + 1);
        }
    }
    for (const Row& row : achievements.rows) {
        AchievementDataConfig achievement;
        ReadJson(row.cells, achievement);
        if (achievement.questConfigs.empty()) row.where.Fail("an achievement needs at least one step");
        if (achievement.type == AchievementType::DigSlot) row.where.Fail("nothing in the game reports DigSlot");
        for (const AchievementQuestDataConfig& step : achievement.questConfigs) {
            // A conditionValue of -1 means none. Comparing the two truths catches both a missing
            // value and a superfluous one.
            if ((step.conditionValue != -1) != (achievement.type == AchievementType::UpgradeMonster)) {
                row.where.Fail("level-up steps, and no others, need a conditionValue");
            }
            if (shownEvolutionLevels.contains(step.conditionValue)) {
                row.where.Fail("level {} is reached by evolving, which is not counted", step.conditionValue);
            }
        }
    }
}

}  // namespace wt::content

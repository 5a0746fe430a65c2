/*
 * Works out upgrade costs and evolution steps for an owned monster by looking up its species and
 * level in the config tables.
 */
#include "game/core/data/records/profile/user_monster_data.h"

#include "game/core/data/tables/config_tables.h"

namespace wt {

int UserMonsterDataRuntime::MaxProgress() const {
    const MonsterDataConfig& species = ConfigTables::GetMonsterDataConfig(id);
    return (IsFoodCost() ? species.foods : species.coins).at(level);
}

bool UserMonsterDataRuntime::IsFoodCost() const {
    // A negative food entry marks a level that is paid in coins, and MaxProgress then reads the
    // coin table at the same index.
    return ConfigTables::GetMonsterDataConfig(id).foods.at(level) >= 0;
}

bool UserMonsterDataRuntime::CanUpgrade() const {
    // The last entry is the top level: with 10 entries, levels 0 to 8 can upgrade and 9 cannot.
    return level < std::ssize(ConfigTables::GetMonsterDataConfig(id).foods) - 1;
}

int UserMonsterDataRuntime::EvoLevel() const {
    const MonsterDataConfig& species = ConfigTables::GetMonsterDataConfig(id);
    const int stage = species.StageAt(level);
    if (stage == kStageCount - 1) return -1;
    return (stage == 0 ? species.evol1 : species.evol2).at(MonsterDataConfig::kEvolLevel);
}

bool UserMonsterDataRuntime::CanEvo() const {
    // If EvoLevel gives 10, the monster evolves from level 9. At the last stage EvoLevel is -1,
    // which no level from 0 up can match.
    return level + 1 == EvoLevel() && progress == MaxProgress();
}

}  // namespace wt

#include <algorithm>
#include <set>

#include "engine/core/diagnostics/log.h"
#include "game/core/data/records/profile/user_data.h"
#include "game/core/data/saves/record_repair.h"
#include "game/core/data/saves/repair_rules.h"
#include "game/core/data/tables/config_tables.h"

namespace wt {
namespace {

/// Far beyond any collection, with room left to count on.
constexpr int kMostMonsterCodes = repair::kMostOfANumber;

const MonsterDataConfig* FindSpecies(int id) {
    const auto& rows = ConfigTables::MonsterRawDatas();
    const auto found = std::ranges::find(rows, id, &MonsterDataConfig::id);
    return found == rows.end() ? nullptr : &*found;
}

bool IsKnown(const UserMonsterDataRuntime& monster) {
    return FindSpecies(monster.id) != nullptr;
}

/// Codes name monsters in the follow and the line-ups: each must be unique, and the next one to give out must lie
/// above them all.
void KeepMonsterCodesUnique(UserDataRuntime& user) {
    const auto isSound = [](int code) { return code >= 0 && code < kMostMonsterCodes; };
    int highest = -1;
    for (const UserMonsterDataRuntime& monster : user.unlockedMonsters) {
        if (isSound(monster.uniqueID)) highest = std::max(highest, monster.uniqueID);
    }
    const int next = std::clamp(user.uniqueMonsterCode, highest + 1, kMostMonsterCodes - 1);
    if (next != user.uniqueMonsterCode) {
        Log::Warning("the save gives out monster code {} next; it gives out {}", user.uniqueMonsterCode, next);
        user.uniqueMonsterCode = next;
    }
    std::set<int> seen;
    for (UserMonsterDataRuntime& monster : user.unlockedMonsters) {
        if (isSound(monster.uniqueID) && seen.insert(monster.uniqueID).second) continue;
        const int code = user.GetUniqueMonsterCode();
        Log::Warning("the save holds a monster with the code {}; it gets {}", monster.uniqueID, code);
        monster.uniqueID = code;
        seen.insert(code);
    }
}

/// A player who has made a character always has a monster to walk and fight with. When none of theirs is of a
/// species that the tables know, the strongest of them (or a new one) is their starter again, at its own level.
void KeepAMonster(UserDataRuntime& user) {
    if (user.ShowCustomizePanel() || std::ranges::any_of(user.unlockedMonsters, IsKnown)) return;
    const int starter = FindSpecies(user.firstMonsterFollow) ? user.firstMonsterFollow : StarterID::Water;
    if (user.unlockedMonsters.empty()) {
        Log::Warning("the save holds no monster; the player gets their starter {} back", starter);
        user.unlockedMonsters.push_back({.id = starter, .uniqueID = user.GetUniqueMonsterCode()});
    } else {
        UserMonsterDataRuntime& strongest =
            *std::ranges::max_element(user.unlockedMonsters, {}, &UserMonsterDataRuntime::level);
        Log::Warning("the save holds monsters of unknown species only; monster {} is the starter {} again",
                     strongest.uniqueID, starter);
        strongest.id = starter;
    }
    user.bag.AddMonsterDex(starter, 0);
}

void ForgetUnknownSpecies(UserDataRuntime& user) {
    user.unlockedMonsters.RemoveIf([&](const UserMonsterDataRuntime& monster) {
        if (IsKnown(monster)) return false;
        Log::Warning("the save holds monster {} of unknown species {}; it is left out", monster.uniqueID, monster.id);
        return true;
    });
    user.bag.monsterDex.RemoveIf([](const UserMonsterDexDataRuntime& entry) { return !FindSpecies(entry.id); });
}

void KeepLevelsInTheirTables(UserDataRuntime& user) {
    const auto keep = [](int& level, int species) {
        const int last = std::max(0, static_cast<int>(FindSpecies(species)->foods.size()) - 1);
        if (level >= 0 && level <= last) return;
        Log::Warning("the save holds a species {} at level {}; it is kept at {}", species, level,
                     std::clamp(level, 0, last));
        level = std::clamp(level, 0, last);
    };
    for (UserMonsterDataRuntime& monster : user.unlockedMonsters) {
        keep(monster.level, monster.id);
        monster.progress = std::max(0, monster.progress);
    }
}

/// The follow and the line-ups name owned monsters only, and a line-up slot shows the monster that it names.
void PointAtOwnedMonsters(UserDataRuntime& user) {
    // With none named, the first monster follows.
    if (user.currentMonsterFollow != -1 && !user.GetUnlockedMonter(user.currentMonsterFollow)) {
        Log::Warning("the save follows monster {}, which it lacks; the first monster follows",
                     user.currentMonsterFollow);
        user.currentMonsterFollow = -1;
    }
    std::erase_if(user.monsterLineup, [&](MonsterLineUpDataRuntime& slot) {
        const UserMonsterDataRuntime* monster = user.GetUnlockedMonter(slot.uniqueID);
        if (!monster) {
            Log::Warning("the line-up holds monster {}, which the save lacks; it is left out", slot.uniqueID);
            return true;
        }
        slot.id = monster->id;
        slot.level = monster->level;
        return false;
    });
    for (int& code : user.monsterSaveLineupTower) {
        if (code == -1 || user.GetUnlockedMonter(code)) continue;
        Log::Warning("the tower line-up holds monster {}, which the save lacks; it is left out", code);
        code = -1;
    }
}

}  // namespace

void RepairMonsters(UserDataRuntime& user) {
    KeepMonsterCodesUnique(user);
    KeepAMonster(user);
    ForgetUnknownSpecies(user);
    KeepLevelsInTheirTables(user);
    PointAtOwnedMonsters(user);
}

}  // namespace wt

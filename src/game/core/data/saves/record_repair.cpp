#include "game/core/data/saves/record_repair.h"

#include <algorithm>

#include "engine/core/diagnostics/log.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/records/profile/user_data.h"
#include "game/core/data/records/world/transform_data.h"
#include "game/core/data/tables/config_tables.h"

namespace wt {
namespace {

const MonsterDataConfig* FindSpecies(int id) {
    const auto& rows = ConfigTables::MonsterRawDatas();
    const auto found = std::ranges::find(rows, id, &MonsterDataConfig::id);
    return found == rows.end() ? nullptr : &*found;
}

void ForgetUnknownSpecies(UserDataRuntime& user) {
    user.unlockedMonsters.RemoveIf([&](const UserMonsterDataRuntime& monster) {
        if (FindSpecies(monster.id)) return false;
        Log::Warning("the save holds monster {} of unknown species {}; it is left out", monster.uniqueID, monster.id);
        std::ranges::replace(user.monsterSaveLineupTower, monster.uniqueID, -1);
        if (user.currentMonsterFollow == monster.uniqueID) user.currentMonsterFollow = -1;
        return true;
    });
    std::erase_if(user.monsterLineup, [](const MonsterLineUpDataRuntime& slot) { return !FindSpecies(slot.id); });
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
    for (MonsterLineUpDataRuntime& slot : user.monsterLineup) keep(slot.level, slot.id);
}

void TakeOffUnknownOutfits(UserDataRuntime& user) {
    const auto takeOff = [](int& id, bool (*known)(int), const char* what) {
        if (id == -1 || known(id)) return;
        Log::Warning("the save wears an unknown {} {}; it is taken off", what, id);
        id = -1;
    };
    takeOff(user.currentHatID, &ConfigTables::IsHatItem, "hat");
    takeOff(user.currentRodID, &ConfigTables::IsRodItem, "rod");
    takeOff(user.currentVehicleID, &ConfigTables::IsVehicleItem, "vehicle");
    if (user.currentSkinID == -1 || ConfigTables::IsSkinItem(user.currentSkinID)) return;
    const int fallback = ConfigTables::IsSkinItem(user.defaultSkinID) ? user.defaultSkinID : [] {
        const auto& all = AssetManager::Equipment();
        const auto skin = std::ranges::find(all, EquipmentAsset::EquipmentType::Skin, &EquipmentAsset::type);
        return skin == all.end() ? -1 : skin->id;
    }();
    Log::Warning("the save wears an unknown skin {}; it wears {} instead", user.currentSkinID, fallback);
    user.currentSkinID = fallback;
}

}  // namespace

void RepairUserData(UserDataRuntime& user) {
    ForgetUnknownSpecies(user);
    KeepLevelsInTheirTables(user);
    TakeOffUnknownOutfits(user);
}

void RepairPlace(TransformDataRuntime& place, int worldCount, int roomCount) {
    if (place.currentWorldID < 0 || place.currentWorldID >= worldCount) {
        Log::Warning("the save stands in an unknown world {}; the player starts again in the first city",
                     place.currentWorldID);
        place = {};
        return;
    }
    if (place.currentIndoorID == -1 || (place.currentIndoorID >= 0 && place.currentIndoorID < roomCount)) return;
    Log::Warning("the save stands in an unknown room {}; the player goes outdoors", place.currentIndoorID);
    place.currentIndoorID = -1;
    place.indoorPos = {};
}

}  // namespace wt

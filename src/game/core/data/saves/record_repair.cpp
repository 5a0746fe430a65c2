/*
 * Brings loaded records back to values that the tables and lists can serve, changing them in place
 * and logging what it replaces or drops here. RepairRecords covers the whole save: each record
 * gets the general number pass, and some then get rules of their own. RepairUserData does this for
 * the player's record. RepairPlace is a separate call, because the numbers of worlds and rooms
 * must come from its caller.
 */
#include "game/core/data/saves/record_repair.h"

#include <algorithm>
#include <utility>

#include "engine/core/diagnostics/log.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/saves/repair_rules.h"
#include "game/core/data/saves/saved_records.h"
#include "game/core/data/tables/config_tables.h"

namespace wt {
namespace {

using repair::KeepCount;
using repair::KeepWithin;
using Count = std::pair<int*, std::string_view>;

/// Amounts and counts never fall below zero, nor the tallies of what was spent above it.
void KeepAmounts(UserDataRuntime& user) {
    // Pointers let the loop write to the members themselves. The first element spells out Count so
    // that the list's type can be deduced; the bare braces after it then convert to that type.
    for (const auto& [count, what] : {Count{&user.coin, "coins"},
                                      {&user.food, "food"},
                                      {&user.diamond, "diamonds"},
                                      {&user.foodIn, "food earned"},
                                      {&user.coinIn, "coins earned"},
                                      {&user.diamondIn, "diamonds earned"},
                                      {&user.fishingProgress, "fishing progress"},
                                      {&user.adsWatchedCount, "ads watched"},
                                      {&user.ticketAdsCount, "ticket ads"},
                                      {&user.currentEnergyCount, "digging energy"},
                                      {&user.unopenedBoxCount, "unopened gift boxes"}}) {
        KeepCount(*count, what);
    }
    // Spending is tallied downwards: 250 food spent is held as -250, so zero is the upper bound
    // here.
    for (const auto& [spent, what] :
         {Count{&user.foodOut, "food spent"}, {&user.coinOut, "coins spent"}, {&user.diamondOut, "diamonds spent"}}) {
        KeepWithin(*spent, -repair::kMostOfANumber, 0, what);
    }
    for (int& ads : user.adsWatchedBikes) KeepCount(ads, "ads watched for a bike");
    // The lower bound is 1 for this and the digging level, so neither can end up as zero.
    KeepWithin(user.maxEnergy, 1, repair::kMostOfANumber, "the most digging energy");
    KeepWithin(user.currentLevel, 1, repair::kMostOfANumber, "the digging level");
    KeepWithin(user.amountMonsterLineupTower, 0, UserDataRuntime::kTowerSlots, "the tower line-up's slots");
    for (auto* floors : {&user.indexFloor, &user.indexFloorPassFreeClaimed, &user.indexFloorPassPremiumClaimed,
                         &user.indexFloorStart, &user.indexFloorEnd}) {
        for (int& floor : *floors) KeepCount(floor, "a tower floor");
    }
}

void TakeOffUnknownOutfits(UserDataRuntime& user) {
    const auto takeOff = [](int& id, bool (*known)(int), const char* what) {
        // -1 stands for nothing worn and needs no lookup.
        if (id == -1 || known(id)) return;
        Log::Warning("the save wears an unknown {} {}; it is taken off", what, id);
        id = -1;
    };
    takeOff(user.currentHatID, &ConfigTables::IsHatItem, "hat");
    takeOff(user.currentRodID, &ConfigTables::IsRodItem, "rod");
    takeOff(user.currentVehicleID, &ConfigTables::IsVehicleItem, "vehicle");
    if (user.currentSkinID == -1 || ConfigTables::IsSkinItem(user.currentSkinID)) return;
    // A skin is replaced rather than taken off: first by the default skin if the tables know it,
    // else by the first skin among the equipment. Only when there is no skin at all does -1
    // remain.
    const int fallback = ConfigTables::IsSkinItem(user.defaultSkinID) ? user.defaultSkinID : [] {
        const auto& all = AssetManager::Equipment();
        const auto skin = std::ranges::find(all, EquipmentAsset::EquipmentType::Skin, &EquipmentAsset::type);
        return skin == all.end() ? -1 : skin->id;
    }();
    Log::Warning("the save wears an unknown skin {}; it wears {} instead", user.currentSkinID, fallback);
    user.currentSkinID = fallback;
}

/// A left-over "You received" row names something that the tables know, in an amount that play could give.
bool IsShowable(const ReceivedRow& row) {
    if (row.data1 < 0) return false;
    if (row.isMonster) {
        const auto& species = ConfigTables::MonsterRawDatas();
        const auto found = std::ranges::find(species, row.data0, &MonsterDataConfig::id);
        // For a monster, data0 is the species and data1 its level, an index into foods: three
        // foods allow levels 0 to 2. The floor of 1 still admits level 0 for a species without
        // foods.
        return found != species.end() && row.data1 < std::max<int>(1, static_cast<int>(found->foods.size()));
    }
    switch (row.bagAssetType) {
        case BagAssetType::Item: return ConfigTables::IsItemsAsset(row.data0);
        case BagAssetType::Equipment: return ConfigTables::IsEquipmentAsset(row.data0);
        // Badges are named by their position in the list, so the range check replaces a table
        // lookup.
        case BagAssetType::Badges: return row.data0 >= 0 && row.data0 < std::ssize(AssetManager::Badges());
        case BagAssetType::Egg: return row.data0 == EggID::EggGreen;
        case BagAssetType::Coin:
        case BagAssetType::Diamond:
        case BagAssetType::Food:
        // Currencies have no id to verify, so data0 is ignored and the check for a negative amount
        // above is enough.
        case BagAssetType::WinterCoin: return true;
    }
    // Reached when the stored type matches none of the cases, which a damaged number can cause.
    return false;
}

/// What cannot be shown again is left out: the gift itself lies in the bag already.
void ForgetUnshowableRows(UserDataRuntime& user) {
    const auto dropped = std::erase_if(user.receivedOnScreen, [](const ReceivedRow& row) { return !IsShowable(row); });
    if (dropped > 0)
        Log::Warning("the save holds {} unknown rows of a \"You received\" popup; they are left out", dropped);
}

}  // namespace

void RepairUserData(UserDataRuntime& user) {
    // The general pass goes first, so that the narrower rules below have the last word on the
    // fields they cover.
    repair::KeepNumbersModest(user);
    RepairMonsters(user);
    TakeOffUnknownOutfits(user);
    KeepAmounts(user);
    ForgetUnshowableRows(user);
    RepairWinterEvent(user.xmasEventData);
}

// Every pointer in the records must be set, as each one is dereferenced here.
void RepairRecords(SavedRecords& records) {
    RepairUserData(*records.user);
    repair::KeepNumbersModest(*records.world);
    repair::KeepNumbersModest(*records.transform);
    records.transform->ForgetImpossiblePositions();
    repair::KeepNumbersModest(*records.specialArea);
    repair::KeepNumbersModest(*records.daily);
    repair::KeepNumbersModest(*records.achievements);
    RepairAchievements(*records.achievements);
    repair::KeepNumbersModest(*records.other);
}

// Both counts are exclusive limits: with 4 worlds, 0 to 3 are valid.
void RepairPlace(TransformDataRuntime& place, int worldCount, int roomCount) {
    if (place.currentWorldID < 0 || place.currentWorldID >= worldCount) {
        Log::Warning("the save stands in an unknown world {}; the player starts again in the first city",
                     place.currentWorldID);
        // The positions and the room belong to the lost world, so all of them go back to their
        // defaults: world 0, outdoors, with no stored position. The room check can then be
        // skipped.
        place = {};
        return;
    }
    if (place.currentIndoorID == -1 || (place.currentIndoorID >= 0 && place.currentIndoorID < roomCount)) return;
    Log::Warning("the save stands in an unknown room {}; the player goes outdoors", place.currentIndoorID);
    place.currentIndoorID = -1;
    // Only the indoor position is cleared; worldPos stays, so the player comes out at the place
    // stored for the return from the room.
    place.indoorPos = {};
}

}  // namespace wt

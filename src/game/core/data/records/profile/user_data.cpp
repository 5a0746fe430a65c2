/*
 * Changes the player's profile: currencies, owned monsters, line-ups, equipment slots, PvP
 * rewards, energy and digging sites. A currency change goes through a `Ledger`, which ties one
 * currency to its totals, achievement and on-screen signal, so that the three kinds share one
 * path. Money can be paid at once with `Add`, or with `PayAloft` and later `Land`, where the
 * balance rises first and the shown number follows. Monsters are addressed by unique code, not
 * species, and feeding them is a pair of calls that share `cachedCount`. Food changes also refresh
 * the upgrade notice.
 */
#include "game/core/data/records/profile/user_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/json.h"
#include "game/core/data/achievement_handler.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/records/record_rules.h"

namespace wt {
namespace {

// A view of one currency: the references write straight into the user's record, so a ledger must
// not outlive that record.
struct Ledger {
    std::string_view name;
    int& amount;
    int& earned;
    int& spent;
    int& aloft;
    AchievementType collectAchievement;
    Signal<int>& shown;
};

Ledger LedgerOf(UserDataRuntime& user, Currency kind) {
    int& aloft = user.aloft[static_cast<std::size_t>(kind)];
    switch (kind) {
        case Currency::Food:
            return {"Food",
                    user.food,
                    user.foodIn,
                    user.foodOut,
                    aloft,
                    AchievementType::CollectFood,
                    *DataManager::foodChangedCallback};
        case Currency::Diamond:
            return {"Diamond",
                    user.diamond,
                    user.diamondIn,
                    user.diamondOut,
                    aloft,
                    AchievementType::CollectDiamond,
                    *DataManager::diamondChangedCallback};
        // Coin is also the fallback for other values, as it is in `Shown`; keep the two in step
        // when adding a currency.
        default:
            return {"Coin",
                    user.coin,
                    user.coinIn,
                    user.coinOut,
                    aloft,
                    AchievementType::CollectCoin,
                    *DataManager::coinChangedCallback};
    }
}

/// Changes the amount and gives the change; the caller shows it.
int ChangeCurrency(const Ledger& currency, int value, std::string_view placement) {
    const bool gain = value > 0;
    DataManager::analyticsEventRaised->Emit(
        gain ? "Earn_Virtual_Currency" : "Spend_Virtual_Currency",
        Json::Object{{"currency", currency.name}, {"value", value}, {"item_name", placement}});
    if (gain) {
        AchievementHandler::OnPerformAchievementQuest(currency.collectAchievement, value);
    } else if (currency.collectAchievement == AchievementType::CollectCoin) {
        // Only coins have a spending achievement. The value is zero or negative here, so the sign
        // is turned to report a positive amount.
        AchievementHandler::OnPerformAchievementQuest(AchievementType::SpendCoin, -value);
    }
    // Spending is added with its sign, so the spent total runs downwards: paying 30 adds -30.
    AddSaturating(gain ? currency.earned : currency.spent, value);

    // The change is measured instead of taken from `value`, because a saturating addition may stop
    // short of it. Callers rely on the real difference to keep the shown number in line with the
    // balance.
    const int before = currency.amount;
    AddSaturating(currency.amount, value);
    return currency.amount - before;
}

// The comparison must stay strict, as sorting requires; `>=` would break it for equal levels.
bool HigherLevel(const UserMonsterDataRuntime& a, const UserMonsterDataRuntime& b) {
    return a.level > b.level;
}

UserMonsterDataRuntime& OwnedMonster(UserDataRuntime& user, int uniqueCode) {
    if (UserMonsterDataRuntime* monster = user.GetUnlockedMonter(uniqueCode)) return *monster;
    throw std::out_of_range(fmt::format("no owned monster has the code {}", uniqueCode));
}

void LevelUp(UserMonsterDataRuntime& monster) {
    // The price is taken off before the level rises, so it is that of the level being left. Any
    // surplus carries over: 120 progress against a maximum of 100 leaves 20.
    monster.progress -= monster.MaxProgress();
    ++monster.level;
}

// `content` is the equipment's own id to wear it, or -1 to empty the slot. An id that belongs to
// none of the four kinds changes nothing.
void SetEquipmentSlot(UserDataRuntime& user, int equipmentId, int content) {
    if (DataManager::IsHatItem(equipmentId)) user.currentHatID = content;
    if (DataManager::IsSkinItem(equipmentId)) user.currentSkinID = content;
    if (DataManager::IsRodItem(equipmentId)) user.currentRodID = content;
    if (DataManager::IsVehicleItem(equipmentId)) user.currentVehicleID = content;
}

}  // namespace

void UserDataRuntime::AddCoin(int value, float seconds, std::string_view placement) {
    Add(Currency::Coin, value, seconds, placement);
}

void UserDataRuntime::AddFood(int value, float seconds, std::string_view placement) {
    Add(Currency::Food, value, seconds, placement);
}

void UserDataRuntime::AddDiamond(int value, float seconds, std::string_view placement) {
    Add(Currency::Diamond, value, seconds, placement);
}

void UserDataRuntime::Add(Currency kind, int value, float seconds, std::string_view placement) {
    const Ledger ledger = LedgerOf(*this, kind);
    const int change = ChangeCurrency(ledger, value, placement);
    const int shown = Shown(kind);
    // The balance has already changed, so the start is worked out backwards. With 100 coins, 20 of
    // them aloft, adding 30 gives a shown 110 and counts from 80 to 110.
    CountUp(ledger.shown, shown - change, shown, seconds);
    if (kind == Currency::Food) CheckUpgradeMonster();
}

// Raises the balance and the aloft part by the same change, so `Shown` stays as it was until
// `Land`. The upgrade notice is not refreshed until then either. A negative value is taken as 0.
void UserDataRuntime::PayAloft(Currency kind, int value, std::string_view placement) {
    const Ledger ledger = LedgerOf(*this, kind);
    ledger.aloft += ChangeCurrency(ledger, std::max(value, 0), placement);
}

void UserDataRuntime::Land(Currency kind, int value, float seconds) {
    const Ledger ledger = LedgerOf(*this, kind);
    // No more can land than is aloft: landing 80 with 50 aloft lands 50, and a negative value
    // lands nothing. The clamp needs `aloft` to be at least 0, which `PayAloft` and this method
    // both preserve.
    const int landing = std::clamp(value, 0, ledger.aloft);
    ledger.aloft -= landing;
    const int shown = Shown(kind);
    CountUp(ledger.shown, shown - landing, shown, seconds);
    if (kind == Currency::Food) CheckUpgradeMonster();
}

int UserDataRuntime::Shown(Currency kind) const {
    const int amount = kind == Currency::Food ? food : kind == Currency::Diamond ? diamond : coin;
    return amount - aloft[static_cast<std::size_t>(kind)];
}

// Overwrites the balances alone: no event, achievement, running total or counter signal, and what
// is aloft stays.
void UserDataRuntime::SetCoinDiamond(int newCoin, int newDiamond, int newFood) {
    coin = newCoin;
    diamond = newDiamond;
    food = newFood;
}

std::string UserDataRuntime::GetResourceEventStr() const {
    // Gives in and out per currency in the order food, coin, diamond, for example
    // "50_-20,300_-120,5_0"; the out totals are negative.
    return fmt::format("{}_{},{}_{},{}_{}", foodIn, foodOut, coinIn, coinOut, diamondIn, diamondOut);
}

UserMonsterDataRuntime* UserDataRuntime::AddMonster(int id, int level) {
    // A species without names counts as unknown, and nothing is added for it.
    if (DataManager::GetMonsterDataConfig(id).names.empty()) return nullptr;
    UserMonsterDataRuntime& monster = unlockedMonsters.push_back({id, level, GetUniqueMonsterCode()});
    // `monster` is used after the sort and its address is returned, so this relies on the list
    // reordering without moving its elements in memory.
    unlockedMonsters.Sort(HigherLevel);
    AchievementHandler::OnPerformAchievementQuest(AchievementType::CollectMonster, 1);
    bag.AddMonsterDex(id, level);
    return &monster;
}

// An unknown code is ignored. The line-ups are not touched, so a removed monster's code stays in
// them until they are changed themselves.
void UserDataRuntime::RemoveMonster(int uniqueCode) {
    const UserMonsterDataRuntime* monster = GetUnlockedMonter(uniqueCode);
    if (!monster) return;
    unlockedMonsters.Remove(monster);
    unlockedMonsters.Sort(HigherLevel);
}

UserMonsterDataRuntime* UserDataRuntime::GetUnlockedMonter(int uniqueCode) {
    return unlockedMonsters.FindBy(&UserMonsterDataRuntime::uniqueID, uniqueCode);
}

int UserDataRuntime::GetMonsterUnlockedLevel(int index) const {
    // Gives the level counted from 1, so a stored 0 becomes 1, or -1 past the end of the list. The
    // index must not be negative.
    return index < unlockedMonsters.Count() ? unlockedMonsters[index].level + 1 : -1;
}

int UserDataRuntime::GetUnlockedMonstersCount(int id) const {
    return static_cast<int>(std::ranges::count(unlockedMonsters, id, &UserMonsterDataRuntime::id));
}

// Level-ups here don't re-sort the owned list, so this sorts afresh, highest level first and ties
// in list order. The pointers lead to the live records; the list itself keeps its order.
std::vector<UserMonsterDataRuntime*> UserDataRuntime::UnlockedMonstersSort() {
    std::vector<UserMonsterDataRuntime*> sorted;
    for (UserMonsterDataRuntime& monster : unlockedMonsters) sorted.push_back(&monster);
    std::ranges::stable_sort(sorted, std::greater(), &UserMonsterDataRuntime::level);
    return sorted;
}

std::string UserDataRuntime::GetAllMonsterStr() const {
    std::string text;
    for (const UserMonsterDataRuntime& monster : unlockedMonsters) {
        // Writes species and stored level, counted from 0, such as "12_4,7_0".
        text += fmt::format("{}{}_{}", text.empty() ? "" : ",", monster.id, monster.level);
    }
    return text;
}

bool UserDataRuntime::MonsterCanUpdateLevel(int uniqueCode, int feed) {
    const UserMonsterDataRuntime& monster = OwnedMonster(*this, uniqueCode);
    // This is not a pure question: the feed is booked as pending until `UpgradeMonster` takes the
    // same amount off. With progress 60 of 100, two feeds of 20 give 80, then 100, so the second
    // call says yes before either has been applied. The pending sum is one for the whole user, not
    // one per monster.
    cachedCount += feed;
    return cachedCount + monster.progress >= monster.MaxProgress();
}

// Applies one feed without charging food for it. At most one level is gained per call, and surplus
// progress stays for the next.
void UserDataRuntime::UpgradeMonster(int uniqueCode, int feed, const Action& onLevelUp) {
    UserMonsterDataRuntime& monster = OwnedMonster(*this, uniqueCode);
    monster.progress += feed;
    // A monster due to evolve keeps its full progress and waits for `UpEvoLevel`.
    if (monster.progress >= monster.MaxProgress() && !monster.CanEvo() && monster.CanUpgrade()) {
        LevelUp(monster);
        AchievementHandler::OnPerformAchievementQuest(AchievementType::UpgradeMonster, 1, monster.level + 1);
        // Runs while `cachedCount` still includes this feed.
        if (onLevelUp) onLevelUp();
    }
    cachedCount -= feed;
}

void UserDataRuntime::UpEvoLevel(int uniqueCode) {
    UserMonsterDataRuntime& monster = OwnedMonster(*this, uniqueCode);
    if (!monster.CanEvo()) return;
    LevelUp(monster);
    // Comes after the level-up, since the stage to record is derived from the new level.
    bag.AddMonsterDex(monster.id, monster.level);
}

bool UserDataRuntime::CheckMonsterProgress(const UserMonsterDataRuntime& monster) const {
    // Compares the whole food balance, including any part still aloft, with what is missing:
    // progress 60 of 100 needs 40.
    return food >= monster.MaxProgress() - monster.progress;
}

void UserDataRuntime::CheckUpgradeMonster() const {
    if (unlockedMonsters.empty()) return;
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    other.notifyUpgrade =
        std::ranges::any_of(unlockedMonsters, [this](auto& one) { return CheckMonsterProgress(one); });
    // Asks for a save and signals listeners even when the notice keeps its value.
    other.IsChanged = true;
    DataManager::upgradeNoticeChanged->Emit();
}

void UserDataRuntime::AddMonsterLineup(const MonsterLineUpDataRuntime& entry) {
    // A monster already in the line-up keeps its existing entry; the new one is dropped.
    if (!IsLineupContain(entry.uniqueID)) monsterLineup.push_back(entry);
}

bool UserDataRuntime::IsLineupContain(int uniqueCode) const {
    return std::ranges::count(monsterLineup, uniqueCode, &MonsterLineUpDataRuntime::uniqueID) > 0;
}

void UserDataRuntime::RemoveMonsterLineup(int uniqueCode) {
    std::erase_if(monsterLineup, [=](const MonsterLineUpDataRuntime& entry) { return entry.uniqueID == uniqueCode; });
}

void UserDataRuntime::UnlockMonsterSlot(int slotId) {
    AddIdOnce(monsterSlotUnlockedIds, slotId);
}

bool UserDataRuntime::IsMonsterSlotUnlocked(int slotId) const {
    return HasId(monsterSlotUnlockedIds, slotId);
}

void UserDataRuntime::AddMonsterLineupTower(int uniqueCode, int slot) {
    if (slot >= 0 && slot < kTowerSlots) monsterSaveLineupTower[slot] = uniqueCode;
}

void UserDataRuntime::RemoveMonsterLineupTower(int uniqueCode) {
    // Writes -1 as the empty mark. When the code is in no slot, this leans on
    // `AddMonsterLineupTower` ignoring a slot out of range.
    AddMonsterLineupTower(-1, IsLineupContainTower(uniqueCode));
}

void UserDataRuntime::SwapMonsterLineupTower(int slotA, int slotB) {
    // Unlike `AddMonsterLineupTower`, a slot out of range throws here instead of being ignored.
    std::swap(monsterSaveLineupTower.at(slotA), monsterSaveLineupTower.at(slotB));
}

int UserDataRuntime::IsLineupContainTower(int uniqueCode) const {
    return IndexOfId(monsterSaveLineupTower, uniqueCode);
}

void UserDataRuntime::UpdateEquipmentSlot(int equipmentId) {
    SetEquipmentSlot(*this, equipmentId, equipmentId);
}

void UserDataRuntime::RemoveEquipmentSlot(int equipmentId) {
    SetEquipmentSlot(*this, equipmentId, -1);
}

void UserDataRuntime::UpdatePlayerRankPoint(int change) {
    // Points stop at 0: losing 25 from 10 leaves 0.
    characterInfo.rankPoint = std::max(0, characterInfo.rankPoint + change);
}

void UserDataRuntime::AddHasClaimRwdId(int id) {
    // The two lists run in parallel, so an id's index also finds its flag. Both grow only for a
    // new id, and `ResetHasClaimRwdId` clears them together.
    if (AddIdOnce(hasClaimPvPRewardIdList, id)) hasClaimPvPRewardIdListCheck.push_back(true);
}

int UserDataRuntime::IndexHasClaimRwdId(int id) const {
    return IndexOfId(hasClaimPvPRewardIdList, id);
}

void UserDataRuntime::ResetHasClaimRwdId() {
    hasClaimPvPRewardIdList.clear();
    hasClaimPvPRewardIdListCheck.clear();
}

void UserDataRuntime::AddEnergyByNaturalCountDown(int value) {
    // Energy from the timer counts only while the cooldown runs; other gains call `AddEnergy`
    // directly.
    if (!OnCoolingDown()) return Log::Debug("Can't Add Energy");
    AddEnergy(value);
}

void UserDataRuntime::RemoveEnergy(int value) {
    if (RemainEnergy()) currentEnergyCount -= value;
}

void UserDataRuntime::RemoveDiggingSite(int mapIndex) {
    const auto site = std::ranges::find(currentDiggingMap, mapIndex);
    // Removes the first match only, and does nothing when the map isn't listed.
    if (site != currentDiggingMap.end()) currentDiggingMap.erase(site);
}

}  // namespace wt

/*
 * Keeps the player's possessions by id: items as stacks, equipment for a time or for good, badges,
 * and the stages owned of each species. The adding methods look for an existing entry before they
 * change a list, since a first gain can also raise a red dot in `OtherDataRuntime` or advance an
 * achievement. Those side effects go through `DataManager` and `AchievementHandler`, so the
 * records can't be filled here without touching them.
 */
#include "game/core/data/records/profile/user_bag_data.h"

#include "engine/platform/clock.h"
#include "game/core/data/achievement_handler.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/records/record_rules.h"

namespace wt {

void UserMonsterDexDataRuntime::AddLevel(int stage) {
    AddIdOnce(levels, stage);
}

bool UserBagDataRuntime::HasBadges(int id) const {
    return HasId(badges, id);
}

void UserBagDataRuntime::AddBadges(int id) {
    if (AddIdOnce(badges, id)) AchievementHandler::OnPerformAchievementQuest(AchievementType::CompleteMap, 1);
}

UserMonsterDexDataRuntime* UserBagDataRuntime::GetMonsterDexData(int id) {
    return monsterDex.FindBy(&UserMonsterDexDataRuntime::id, id);
}

bool UserBagDataRuntime::HasMonsterDex(int id, int stage) const {
    const UserMonsterDexDataRuntime* entry = monsterDex.FindBy(&UserMonsterDexDataRuntime::id, id);
    return entry && HasId(entry->levels, stage);
}

void UserBagDataRuntime::AddMonsterDex(int id, int level) {
    const int stage = DataManager::GetEvolutionLevel(id, level);
    // Must come before `FindOrAdd`, which creates the entry being tested for. A new stage of a
    // known species raises no dot.
    if (!GetMonsterDexData(id)) DataManager::InstanceOtherDataRuntime().notifyMonsterDex = true;
    monsterDex.FindOrAdd(&UserMonsterDexDataRuntime::id, id).AddLevel(stage);
}

UserItemDataRuntime* UserBagDataRuntime::GetItem(int id) {
    return itemDatas.FindBy(&UserItemDataRuntime::id, id);
}

int UserBagDataRuntime::GetItemCount(int id) const {
    const UserItemDataRuntime* stack = itemDatas.FindBy(&UserItemDataRuntime::id, id);
    return stack ? stack->count : 0;
}

bool UserBagDataRuntime::CheckItemBag(int id) const {
    return itemDatas.FindBy(&UserItemDataRuntime::id, id);
}

void UserBagDataRuntime::AddItem(int id, int count) {
    // Tested before the stack changes, as afterwards a new item would look like an old one.
    // Spending never raises the dot.
    if (count > 0 && !CheckItemBag(id)) DataManager::InstanceOtherDataRuntime().notifyBag = true;
    ChangeStack(itemDatas, id, count);
}

void UserBagDataRuntime::RemoveAllItems(const std::vector<int>& ids) {
    itemDatas.RemoveIf([&](const UserItemDataRuntime& stack) { return HasId(ids, stack.id); });
}

UserEquipmentDataRuntime* UserBagDataRuntime::GetEquipment(int id) {
    return equipmentDatas.FindBy(&UserEquipmentDataRuntime::id, id);
}

bool UserBagDataRuntime::IsOwnEquipment(int id) const {
    const UserEquipmentDataRuntime* entry = equipmentDatas.FindBy(&UserEquipmentDataRuntime::id, id);
    return entry && !entry->haveExpired;
}

void UserBagDataRuntime::AddEquipment(int id, bool timeLimited, TimeSpan span) {
    UserEquipmentDataRuntime* entry = GetEquipment(id);
    if (!entry) {
        // `timeLimited` fills `haveExpired`. A permanent grant gets a date as well, but its flag
        // stays false.
        equipmentDatas.push_back({id, timeLimited}).SetExpriredDate(Clock::Now() + span);
        DataManager::InstanceOtherDataRuntime().notifyBag = true;
    } else if (entry->haveExpired && timeLimited) {
        // Counts from the stored expiry, not from now: two hours granted at 9:00 to an entry that
        // ends at 10:00 make it end at 12:00.
        entry->SetExpriredDate(entry->GetExpiredDate() + span);
    } else {
        entry->haveExpired = false;
    }
}

void UserBagDataRuntime::RemoveEquipment(int id) {
    equipmentDatas.Remove(GetEquipment(id));
}

std::vector<UserEquipmentDataRuntime*> UserBagDataRuntime::ExipredEquipmentDatas() {
    std::vector<UserEquipmentDataRuntime*> timeLimited;
    for (UserEquipmentDataRuntime& entry : equipmentDatas) {
        // The flag tells the kind of entry and no clock is read, so entries whose date is still
        // ahead are returned too.
        if (entry.haveExpired) timeLimited.push_back(&entry);
    }
    return timeLimited;
}

}  // namespace wt

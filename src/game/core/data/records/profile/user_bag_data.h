#pragma once

#include <string>
#include <vector>

#include "engine/io/json/stable_list.h"
#include "engine/platform/date_time.h"

namespace wt {

/// A stack of one bag item.
struct UserItemDataRuntime {
    int id = 0;
    int count = 0;  ///< Above 0 while the stack is in the bag.

    void Fields(auto& field) {
        field("id", id);
        field("count", count);
    }
};

struct UserEquipmentDataRuntime {
    int id = 0;
    bool haveExpired = false;  ///< True when it is time-limited.
    std::string expiredDate;

    DateTime GetExpiredDate() const { return DateTime::FromBinaryText(expiredDate); }
    void SetExpriredDate(DateTime date) { expiredDate = date.ToBinaryText(); }

    void Fields(auto& field) {
        field("id", id);
        field("haveExpired", haveExpired);
        field("expiredDate", expiredDate);
    }
};

/// The catalogue entry of a species.
struct UserMonsterDexDataRuntime {
    int id = 0;
    std::vector<int> levels;  ///< The stages, not levels, that the player has owned.

    void AddLevel(int stage);

    void Fields(auto& field) {
        field("id", id);
        field("levels", levels);
    }
};

/// Items, equipment, badges and the catalogue. Lookups by id give null when there is no entry.
struct UserBagDataRuntime {
    StableList<UserMonsterDexDataRuntime> monsterDex;
    std::vector<int> badges;
    StableList<UserItemDataRuntime> itemDatas;
    std::vector<int> equipments;  ///< Part of the save format; always empty.
    StableList<UserEquipmentDataRuntime> equipmentDatas;

    int BadgesCount() const { return static_cast<int>(badges.size()); }
    bool HasBadges(int id) const;
    void AddBadges(int id);

    UserMonsterDexDataRuntime& GetUserMonsterDexAt(int index) { return monsterDex[index]; }
    UserMonsterDexDataRuntime* GetMonsterDexData(int id);
    bool HasMonsterDex(int id, int stage) const;
    /// Records the stage that the species has at that level.
    void AddMonsterDex(int id, int level);

    int ItemDatasCount() const { return itemDatas.Count(); }
    UserItemDataRuntime& GetUserItemAt(int index) { return itemDatas[index]; }
    UserItemDataRuntime* GetItem(int id);
    /// 0 when there is no stack.
    int GetItemCount(int id) const;
    bool CheckItemBag(int id) const;
    /// A negative count spends; a stack that runs out leaves the bag.
    void AddItem(int id, int count);
    void RemoveAllItems(const std::vector<int>& ids);

    int EquipmentDatasCount() const { return equipmentDatas.Count(); }
    UserEquipmentDataRuntime& GetUserEquipmentAt(int index) { return equipmentDatas[index]; }
    UserEquipmentDataRuntime* GetEquipment(int id);
    /// Owned for good; time-limited equipment does not count.
    bool IsOwnEquipment(int id) const;
    /// A second time-limited grant extends the first; a permanent one, before or after, makes it permanent.
    void AddEquipment(int id, bool timeLimited = false, TimeSpan span = {});
    void RemoveEquipment(int id);
    /// The time-limited entries, in order of gain. Safe to walk while removing.
    std::vector<UserEquipmentDataRuntime*> ExipredEquipmentDatas();

    void Fields(auto& field) {
        field("monsterDex", monsterDex);
        field("badges", badges);
        field("itemDatas", itemDatas);
        field("equipments", equipments);
        field("equipmentDatas", equipmentDatas);
    }
};

}  // namespace wt

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/signal.h"
#include "engine/io/json/stable_list.h"
#include "engine/math/math.h"
#include "engine/platform/date_time.h"
#include "game/core/data/ids.h"
#include "game/core/data/records/profile/player_info.h"
#include "game/core/data/records/profile/user_bag_data.h"
#include "game/core/data/records/profile/user_egg_data.h"
#include "game/core/data/records/profile/user_monster_data.h"
#include "game/core/data/records/rewards/received_row.h"
#include "game/core/data/records/rewards/xmas_event_data.h"

namespace wt {

/// The digging game defines its values.
enum class DiggingRewardType;

/// The three currencies of the purse.
enum class Currency { Coin, Food, Diamond };

/// The player's profile. Owned monsters are named by their unique code, species by their id; -1 means none.
struct UserDataRuntime {
    /// One number per tower, by `TowerIndex`.
    using PerTower = std::array<int, kTowerCount>;
    static constexpr int kTowerSlots = 5;

    int uniqueMonsterCode = 20;  ///< The next one to be given out.
    bool isPassNPCCheckpoint = false;
    std::string userName;
    int coin = 0;  ///< Change the three currencies through `AddCoin`, `AddFood` and `AddDiamond`.
    int food = 0;
    int diamond = 0;
    int currentMonsterFollow = -1;  ///< Unique code.
    int fishingProgress = 0;
    bool isMale = false;
    int firstMonsterFollow = -1;  ///< The starter's species.
    int foodIn = 0;               ///< Earned ever; each `Out` is what was spent, as a negative sum.
    int foodOut = 0;
    int coinIn = 0;
    int coinOut = 0;
    int diamondIn = 0;
    int diamondOut = 0;
    int currentColorID = 0;
    int currentHatID = -1;
    int currentSkinID = -1;  ///< -1 until a character has been created.
    int currentRodID = -1;
    int currentVehicleID = -1;
    int defaultSkinID = 0;
    PlayerInfo characterInfo;
    std::vector<int> hasClaimPvPRewardIdList;
    std::vector<bool> hasClaimPvPRewardIdListCheck;  ///< Parallel to the ids.
    std::string lastTimeUserEnterGame;
    std::vector<int> savedFormationBattle;
    std::vector<int> monsterSlotUnlockedIds;
    StableList<UserMonsterDataRuntime> unlockedMonsters;  ///< Highest level first, as of the last gain or release.
    std::vector<MonsterLineUpDataRuntime> monsterLineup;
    UserBagDataRuntime bag;
    UserEggNPieceDataRuntime eggBag;
    int adsWatchedCount = 0;               ///< Towards a line-up slot.
    std::array<int, 6> adsWatchedBikes{};  ///< By item-shop card position.
    std::vector<int> currentDiggingMap;    ///< Blocks not yet dug.
    std::vector<Vec3> diggingGiftBoxNotClaimedYet;
    std::vector<DiggingRewardType> diggingGiftBoxRewardTypeNotClaimedYet;  ///< Parallel to the positions.
    bool grapplingHookUnlocked = false;
    int currentEnergyCount = 50;
    int maxEnergy = 50;
    int currentLevel = 1;  ///< Of the digging game.
    int ticketAdsCount = 0;
    float offerTime = 0;
    bool suggested = false;
    bool subpackClaimed = false;
    float intersCappingAdjusted = 0.5f;  ///< Factor on the interstitial cool-downs.
    PerTower indexFloor{};               ///< Floors cleared, and so the index of the next one.
    PerTower indexFloorPassFreeClaimed{};
    PerTower indexFloorPassPremiumClaimed{};
    PerTower indexFloorStart{};
    PerTower indexFloorEnd{};
    /// A gift box that was shown, and so already paid for, but not yet opened: it is owed across a restart.
    int unopenedBoxKind = -1;
    int unopenedBoxCount = 0;
    /// The rows of a "You received" popup that is up. The gift is already in the bag; a game left before the popup was
    /// closed shows them again at the next start, so that the player sees what they got.
    std::vector<ReceivedRow> receivedOnScreen;
    int characterRank = -1;
    XmasEventDataRuntime xmasEventData;
    std::array<int, kTowerSlots> monsterSaveLineupTower = {-1, -1, -1, -1, -1};
    int amountMonsterLineupTower = 0;

    int cachedCount = 0;  ///< Not saved: feed that is paid for and still flying to the bar.
    /// Not saved: currency that is paid for and still flying to the purse, by `Currency`.
    std::array<int, 3> aloft{};
    std::string region;  ///< Not saved: the player's country code.

    DateTime LastTimeEnterGame() const { return DateTime::FromBinaryText(lastTimeUserEnterGame); }
    void SetLastTimeEnterGame(DateTime time) { lastTimeUserEnterGame = time.ToBinaryText(); }
    /// True for a player who has not yet created a character.
    bool ShowCustomizePanel() const { return currentSkinID == -1; }

    /// A negative value spends; the caller has checked that it is affordable. The amount changes at once and the
    /// shown one counts there over `seconds`. `placement` tells the analytics where it happened.
    void AddCoin(int value, float seconds, std::string_view placement);
    void AddFood(int value, float seconds, std::string_view placement);
    void AddDiamond(int value, float seconds, std::string_view placement);
    void Add(Currency kind, int value, float seconds, std::string_view placement);
    /// Pays a gain at once but leaves the purse's shown count where it is until `Land` counts it in, so that a find
    /// which is still on its way is kept by a quit and still seen to arrive.
    void PayAloft(Currency kind, int value, std::string_view placement);
    void Land(Currency kind, int value, float seconds);
    /// The amount as the purse shows it: without what is still aloft.
    int Shown(Currency kind) const;
    /// Sets the amounts without telling anyone.
    void SetCoinDiamond(int newCoin, int newDiamond, int newFood);
    std::string GetResourceEventStr() const;

    /// Null for an unknown species.
    UserMonsterDataRuntime* AddMonster(int id, int level);
    void RemoveMonster(int uniqueCode);
    /// Null when no owned monster has that code.
    UserMonsterDataRuntime* GetUnlockedMonter(int uniqueCode);
    UserMonsterDataRuntime& GetFirstUnlockedMonster() { return unlockedMonsters[0]; }
    UserMonsterDataRuntime& GetUnlockMonsterAt(int index) { return unlockedMonsters[index]; }
    /// The level as shown; -1 past the end of the list.
    int GetMonsterUnlockedLevel(int index) const;
    int UnlockedMonstersCount() const { return unlockedMonsters.Count(); }
    /// How many of one species.
    int GetUnlockedMonstersCount(int id) const;
    /// The owned monsters by their level now, highest first.
    std::vector<UserMonsterDataRuntime*> UnlockedMonstersSort();
    std::string GetAllMonsterStr() const;
    int GetUniqueMonsterCode() { return uniqueMonsterCode++; }

    /// Notes feed as on its way; true when all such feed will fill the bar.
    bool MonsterCanUpdateLevel(int uniqueCode, int feed);
    /// Applies noted feed. A full bar gives one level, unless that level is an evolution.
    void UpgradeMonster(int uniqueCode, int feed, const Action& onLevelUp = {});
    /// Evolves the monster if it can; the caller takes the price.
    void UpEvoLevel(int uniqueCode);
    /// Whether the food at hand would fill the monster's bar.
    bool CheckMonsterProgress(const UserMonsterDataRuntime& monster) const;
    /// Refreshes the upgrade notice.
    void CheckUpgradeMonster() const;

    void AddMonsterLineup(const MonsterLineUpDataRuntime& entry);
    bool IsLineupContain(int uniqueCode) const;
    void RemoveMonsterLineup(int uniqueCode);
    void UnlockMonsterSlot(int slotId);
    bool IsMonsterSlotUnlocked(int slotId) const;

    /// A slot that does not exist is ignored.
    void AddMonsterLineupTower(int uniqueCode, int slot);
    void RemoveMonsterLineupTower(int uniqueCode);
    void ResetMonsterLineupTower() { monsterSaveLineupTower.fill(-1); }
    void SwapMonsterLineupTower(int slotA, int slotB);
    /// The slot that holds the monster, or -1.
    int IsLineupContainTower(int uniqueCode) const;

    /// Wears the equipment in the slot of its kind.
    void UpdateEquipmentSlot(int equipmentId);
    /// Empties the slot of that equipment's kind.
    void RemoveEquipmentSlot(int equipmentId);

    /// Points never fall below 0.
    void UpdatePlayerRankPoint(int change);
    void AddHasClaimRwdId(int id);
    bool IsContainHasClaimRwdId(int id) const { return IndexHasClaimRwdId(id) >= 0; }
    int IndexHasClaimRwdId(int id) const;
    int GetAmountHasClaimRwd() const { return static_cast<int>(hasClaimPvPRewardIdList.size()); }
    void ResetHasClaimRwdId();

    /// Adds only while energy is below its ceiling.
    void AddEnergyByNaturalCountDown(int value);
    void AddEnergy(int value) { currentEnergyCount += value; }
    /// Subtracts only while there is energy left.
    void RemoveEnergy(int value);
    bool RemainEnergy() const { return currentEnergyCount > 0; }
    bool OnCoolingDown() const { return currentEnergyCount < maxEnergy; }
    void RemoveDiggingSite(int mapIndex);

    void ResetXmasData() { xmasEventData.ResetData(); }

    void Fields(auto& field) {
        field("uniqueMonsterCode", uniqueMonsterCode);
        field("isPassNPCCheckpoint", isPassNPCCheckpoint);
        field("userName", userName);
        field("coin", coin);
        field("food", food);
        field("diamond", diamond);
        field("currentMonsterFollow", currentMonsterFollow);
        field("fishingProgress", fishingProgress);
        field("isMale", isMale);
        field("firstMonsterFollow", firstMonsterFollow);
        field("foodIn", foodIn);
        field("foodOut", foodOut);
        field("coinIn", coinIn);
        field("coinOut", coinOut);
        field("diamondIn", diamondIn);
        field("diamondOut", diamondOut);
        field("currentColorID", currentColorID);
        field("currentHatID", currentHatID);
        field("currentSkinID", currentSkinID);
        field("currentRodID", currentRodID);
        field("currentVehicleID", currentVehicleID);
        field("defaultSkinID", defaultSkinID);
        field("characterInfo", characterInfo);
        field("hasClaimPvPRewardIdList", hasClaimPvPRewardIdList);
        field("hasClaimPvPRewardIdListCheck", hasClaimPvPRewardIdListCheck);
        field("lastTimeUserEnterGame", lastTimeUserEnterGame);
        field("savedFormationBattle", savedFormationBattle);
        field("monsterSlotUnlockedIds", monsterSlotUnlockedIds);
        field("unlockedMonsters", unlockedMonsters);
        field("monsterLineup", monsterLineup);
        field("bag", bag);
        field("eggBag", eggBag);
        field("adsWatchedCount", adsWatchedCount);
        field("adsWatchedBikes", adsWatchedBikes);
        field("currentDiggingMap", currentDiggingMap);
        field("diggingGiftBoxNotClaimedYet", diggingGiftBoxNotClaimedYet);
        field("diggingGiftBoxRewardTypeNotClaimedYet", diggingGiftBoxRewardTypeNotClaimedYet);
        field("grapplingHookUnlocked", grapplingHookUnlocked);
        field("currentEnergyCount", currentEnergyCount);
        field("maxEnergy", maxEnergy);
        field("currentLevel", currentLevel);
        field("ticketAdsCount", ticketAdsCount);
        field("offerTime", offerTime);
        field("suggested", suggested);
        field("subpackClaimed", subpackClaimed);
        field("intersCappingAdjusted", intersCappingAdjusted);
        TowerFields(field);
        field("characterRank", characterRank);
        field("xmasEventData", xmasEventData);
        field("monsterSaveLineupTower", monsterSaveLineupTower);
        field("amountMonsterLineupTower", amountMonsterLineupTower);
        field("unopenedBoxKind", unopenedBoxKind);
        field("unopenedBoxCount", unopenedBoxCount);
        field("receivedOnScreen", receivedOnScreen);
    }

private:
    /// Each tower has a key of its own: "indexFloorWater", "indexFloorWaterPassFreeClaimed" and so on.
    void TowerFields(auto& field) {
        const auto group = [&](const char* suffix, PerTower& values) {
            for (int i = 0; i < kTowerCount; ++i) field(std::string("indexFloor") + kTowerNames[i] + suffix, values[i]);
        };
        group("", indexFloor);
        group("PassFreeClaimed", indexFloorPassFreeClaimed);
        group("PassPremiumClaimed", indexFloorPassPremiumClaimed);
        group("Start", indexFloorStart);
        group("End", indexFloorEnd);
    }
};

}  // namespace wt

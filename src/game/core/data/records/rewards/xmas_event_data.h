#pragma once

#include <string>
#include <vector>

#include "engine/platform/date_time.h"

namespace wt {

struct MonopolyDateTime {
    std::string timeResetShop;
    int cDay = -1;  ///< The local date of the last daily reset.
    int cMonth = -1;
    int cYear = -1;

    /// Today is another day than that of the last daily reset, even an earlier one.
    bool IsNewDay() const;
    void SetNewDay();
    /// The shop's next restock.
    DateTime GetTimeComplete() const { return DateTime::FromBinaryText(timeResetShop); }
    void SetTimeComplete(DateTime time) { timeResetShop = time.ToBinaryText(); }

    void Fields(auto& field) {
        field("timeResetShop", timeResetShop);
        field("cDay", cDay);
        field("cMonth", cMonth);
        field("cYear", cYear);
    }
};

struct MonopolyShopData {
    static constexpr int kSlots = 6;

    std::vector<int> shopSlotCounterList = std::vector<int>(kSlots);  ///< By slot: restocks after a purchase.
    std::vector<int> slotHasBuyList;                                  ///< Slots bought since the last restock.
    std::vector<int> specialItemsHasBuy;

    void BuyItemInShop(int itemId);
    bool ItemHasBuy(int itemId) const;
    /// Restocks: every bought slot moves on to its next offer.
    void ResetNewDay();
    void ResetData() { *this = {}; }

    void Fields(auto& field) {
        field("shopSlotCounterList", shopSlotCounterList);
        field("slotHasBuyList", slotHasBuyList);
        field("specialItemsHasBuy", specialItemsHasBuy);
    }
};

struct MonopolyDailyMission {
    static constexpr int kDailyMissions = 4;

    std::vector<int> missionHasClaimedList;  ///< Today's claims; -1 is the special mission.
    std::vector<int> dailyRwdClaimedCounter = std::vector<int>(kDailyMissions);  ///< By mission: claims ever.
    int specialRwdClaimedCounter = 0;
    int specialDiceRwdClaimedCounter = 0;
    int specialCoinRwdClaimedCounter = 0;
    int totalDiceUsedToday = 0;

    void ClaimedRwdMission(int id);
    bool HasClaimed(int id) const;
    void ResetNewDay();
    void ResetData() { *this = {}; }

    void Fields(auto& field) {
        field("missionHasClaimedList", missionHasClaimedList);
        field("dailyRwdClaimedCounter", dailyRwdClaimedCounter);
        field("specialRwdClaimedCounter", specialRwdClaimedCounter);
        field("specialDiceRwdClaimedCounter", specialDiceRwdClaimedCounter);
        field("specialCoinRwdClaimedCounter", specialCoinRwdClaimedCounter);
        field("totalDiceUsedToday", totalDiceUsedToday);
    }
};

/// Things that happen once, or once a day.
struct MonopolyFirstEvent {
    bool isCompleteMonopolyTut = false;
    bool isShowOfferToday = false;
    bool firstRollOnDay = false;
    bool firstOpenMonopoly = false;
    bool firstRoundDone = false;
    bool firstOpenMonopolyOnDay = false;

    void ResetData() { *this = {}; }

    void Fields(auto& field) {
        field("isCompleteMonopolyTut", isCompleteMonopolyTut);
        field("isShowOfferToday", isShowOfferToday);
        field("firstRollOnDay", firstRollOnDay);
        field("firstOpenMonopoly", firstOpenMonopoly);
        field("firstRoundDone", firstRoundDone);
        field("firstOpenMonopolyOnDay", firstOpenMonopolyOnDay);
    }
};

/// The player's progress in the winter board-game event.
struct XmasEventDataRuntime {
    static constexpr int kDicePerRoll = 2;

    int totalStep = 0;   ///< Rolls started.
    int roundCount = 0;  ///< Laps completed.
    int currentBlock = 0;
    int monopolyCoin = 0;  ///< Winter coins; change through `AddCoin`.
    int monopolyDice = 0;  ///< Change through `AddDice`.
    int monopolyItem = 0;  ///< Candies collected, ever.
    int candyRwd_MilestoneCoefficient = 0;
    int candyRwd_DiceCoefficient = 0;
    int candyRwd_WinterCoinCoefficient = 0;
    bool candyRwd_IsDiceRwd = true;  ///< The next candy milestone pays dice; otherwise winter coins.
    int totalDiceUsed = 0;
    int totalDayPlayMonopoly = 0;
    std::vector<int> mulList = {1, 2, 5, 10, 20, 50};
    std::vector<int> achievementClaimed;
    MonopolyDateTime dateTime;
    MonopolyShopData shopData;
    MonopolyDailyMission dailyMission;
    MonopolyFirstEvent monopolyFirstEvent;
    int diceIn = 0;
    int diceOut = 0;  ///< 0 or below.
    int winterCoinIn = 0;
    int winterCoinOut = 0;  ///< 0 or below.

    /// A negative value spends, down to 0. The shown amount counts there over `changedTime` seconds.
    /// Dice are mirrored in the bag.
    void AddDice(int val, float changedTime);
    void AddCoin(int val, float changedTime);
    /// The roll multipliers that the player can afford; the first is always offered.
    std::vector<int> GetMultipliers() const;
    /// Starts the event afresh, but for the multipliers, the next candy reward's kind and the restock time.
    void ResetData();

    void Fields(auto& field) {
        field("totalStep", totalStep);
        field("roundCount", roundCount);
        field("currentBlock", currentBlock);
        field("monopolyCoin", monopolyCoin);
        field("monopolyDice", monopolyDice);
        field("monopolyItem", monopolyItem);
        field("candyRwd_MilestoneCoefficient", candyRwd_MilestoneCoefficient);
        field("candyRwd_DiceCoefficient", candyRwd_DiceCoefficient);
        field("candyRwd_WinterCoinCoefficient", candyRwd_WinterCoinCoefficient);
        field("candyRwd_IsDiceRwd", candyRwd_IsDiceRwd);
        field("totalDiceUsed", totalDiceUsed);
        field("totalDayPlayMonopoly", totalDayPlayMonopoly);
        field("mulList", mulList);
        field("achievementClaimed", achievementClaimed);
        field("dateTime", dateTime);
        field("shopData", shopData);
        field("dailyMission", dailyMission);
        field("monopolyFirstEvent", monopolyFirstEvent);
        field("diceIn", diceIn);
        field("diceOut", diceOut);
        field("winterCoinIn", winterCoinIn);
        field("winterCoinOut", winterCoinOut);
    }
};

}  // namespace wt

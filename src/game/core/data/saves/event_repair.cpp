#include <ranges>

#include "game/core/data/records/rewards/xmas_event_data.h"
#include "game/core/data/saves/record_repair.h"
#include "game/core/data/saves/repair_rules.h"

namespace wt {
namespace {

using repair::KeepCount;
using repair::KeepWithin;

/// Far beyond a season of play. Prizes grow with these counts, and each candy milestone that a start finds passed
/// pays a prize that flies to its counter: many thousands of them would hold up the board.
constexpr int kMostOfAnEventCount = 10'000;
/// A roll multiplier above this is none that the board offers.
constexpr int kMostMultiplier = 1'000;

/// A list by position takes the length that its positions need, keeping what it has of them.
void KeepEventCount(int& count, std::string_view what) {
    KeepWithin(count, 0, kMostOfAnEventCount, what);
}

void KeepLength(std::vector<int>& list, int length, std::string_view what) {
    if (std::ssize(list) == length) return;
    Log::Warning("the save holds {} entries of {}; it keeps {}", list.size(), what, length);
    list.resize(length);
}

void RepairShop(MonopolyShopData& shop) {
    KeepLength(shop.shopSlotCounterList, MonopolyShopData::kSlots, "shop slots");
    for (int& restocks : shop.shopSlotCounterList) KeepEventCount(restocks, "a shop slot's restocks");
    std::erase_if(shop.slotHasBuyList, [](int slot) {
        if (slot >= 0 && slot < MonopolyShopData::kSlots) return false;
        Log::Warning("the save has bought the unknown shop slot {}; it is forgotten", slot);
        return true;
    });
}

void RepairMissions(MonopolyDailyMission& missions) {
    KeepLength(missions.dailyRwdClaimedCounter, MonopolyDailyMission::kDailyMissions, "daily missions");
    for (int& claims : missions.dailyRwdClaimedCounter) KeepEventCount(claims, "a daily mission's claims");
    KeepEventCount(missions.specialRwdClaimedCounter, "special mission claims");
    KeepEventCount(missions.specialDiceRwdClaimedCounter, "special dice claims");
    KeepEventCount(missions.specialCoinRwdClaimedCounter, "special coin claims");
    KeepCount(missions.totalDiceUsedToday, "dice used today");
}

void RepairMultipliers(XmasEventDataRuntime& event) {
    const auto offered = [](int multiplier) { return multiplier >= 1 && multiplier <= kMostMultiplier; };
    if (!event.mulList.empty() && std::ranges::all_of(event.mulList, offered)) return;
    Log::Warning("the save holds roll multipliers that the board does not offer; it offers the usual ones");
    event.mulList = XmasEventDataRuntime{}.mulList;
}

}  // namespace

void RepairWinterEvent(XmasEventDataRuntime& event) {
    for (int* count : {&event.totalStep, &event.roundCount, &event.monopolyItem, &event.candyRwd_MilestoneCoefficient,
                       &event.candyRwd_DiceCoefficient, &event.candyRwd_WinterCoinCoefficient, &event.totalDiceUsed,
                       &event.totalDayPlayMonopoly}) {
        KeepEventCount(*count, "a count of the winter event");
    }
    KeepCount(event.currentBlock, "the board square");
    KeepCount(event.monopolyCoin, "winter coins");
    KeepCount(event.monopolyDice, "dice");
    KeepCount(event.diceIn, "dice gained");
    KeepCount(event.winterCoinIn, "winter coins gained");
    KeepWithin(event.diceOut, -repair::kMostOfANumber, 0, "dice used");
    KeepWithin(event.winterCoinOut, -repair::kMostOfANumber, 0, "winter coins used");
    RepairMultipliers(event);
    RepairShop(event.shopData);
    RepairMissions(event.dailyMission);
}

}  // namespace wt

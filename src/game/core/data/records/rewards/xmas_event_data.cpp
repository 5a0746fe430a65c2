/*
 * Runs the balances, daily resets and shop restocks of the winter event. AddDice and AddCoin both
 * go through ChangeCurrency, which updates the balance, starts the count-up of the shown amount
 * and reports to analytics. Purchases and mission claims are kept as lists of ids without
 * duplicates, which the ResetNewDay methods empty.
 */
#include "game/core/data/records/rewards/xmas_event_data.h"

#include <fmt/core.h>

#include "engine/io/json/json.h"
#include "engine/platform/clock.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/records/record_rules.h"

namespace wt {
namespace {

// Holds references, so ChangeCurrency writes straight into the event record's own balance and
// tallies.
struct EventCurrency {
    std::string_view name;
    int& amount;
    int& gained;
    int& used;
    Signal<int>& shown;
};

void ChangeCurrency(const EventCurrency& currency, int delta, float seconds, int day) {
    // Kept because the count-up has to start from the old balance.
    const int before = currency.amount;
    AddSaturating(currency.amount, delta);
    // Spending 5 from a balance of 3 leaves 0, not -2.
    currency.amount = std::max(0, currency.amount);
    CountUp(currency.shown, before, currency.amount, seconds);

    const bool use = delta < 0;
    int& tally = use ? currency.used : currency.gained;
    AddSaturating(tally, delta);
    DataManager::analyticsEventRaised->Emit(
        fmt::format("Mono_Total_{}_{}", currency.name, use ? "use" : "get"),
        Json::Object{{"Day", day}, {use ? "valueUse" : "valueGet", delta}, {"valueTotal", tally}});
}

}  // namespace

bool MonopolyDateTime::IsNewDay() const {
    const DateTime now = Clock::Now();
    // The stored date starts as -1 in each part, which no real date matches, so the first check
    // reports a new day.
    return now.Day() != cDay || now.Month() != cMonth || now.Year() != cYear;
}

void MonopolyDateTime::SetNewDay() {
    const DateTime now = Clock::Now();
    cDay = now.Day();
    cMonth = now.Month();
    cYear = now.Year();
}

void MonopolyShopData::BuyItemInShop(int itemId) {
    AddIdOnce(slotHasBuyList, itemId);
}

bool MonopolyShopData::ItemHasBuy(int itemId) const {
    return HasId(slotHasBuyList, itemId);
}

void MonopolyShopData::ResetNewDay() {
    // The exchange empties the list while the loop walks the old one. If slots 1 and 4 were
    // bought, only their counters go up, by one each, since BuyItemInShop lists a slot once. Ids
    // in the list must be valid slot indexes.
    for (const int slot : std::exchange(slotHasBuyList, {})) ++shopSlotCounterList.at(slot);
}

void MonopolyDailyMission::ClaimedRwdMission(int id) {
    AddIdOnce(missionHasClaimedList, id);
}

bool MonopolyDailyMission::HasClaimed(int id) const {
    return HasId(missionHasClaimedList, id);
}

void MonopolyDailyMission::ResetNewDay() {
    totalDiceUsedToday = 0;
    missionHasClaimedList.clear();
}

void XmasEventDataRuntime::AddDice(int val, float changedTime) {
    DataManager::InstanceUserData().bag.AddItem(ItemID::Winter_Dice, val);
    ChangeCurrency({"dice", monopolyDice, diceIn, diceOut, *DataManager::diceChangedCallback}, val, changedTime,
                   totalDayPlayMonopoly);
}

void XmasEventDataRuntime::AddCoin(int val, float changedTime) {
    ChangeCurrency({"coin", monopolyCoin, winterCoinIn, winterCoinOut, *DataManager::eventCoinChangedCallback}, val,
                   changedTime, totalDayPlayMonopoly);
}

std::vector<int> XmasEventDataRuntime::GetMultipliers() const {
    std::vector<int> offered;
    for (const int multiplier : mulList) {
        // A roll costs kDicePerRoll times the multiplier: 25 dice allow 1, 2, 5 and 10 (20 dice),
        // but not 20 (40 dice). The empty test lets the first one in even with no dice.
        if (offered.empty() || monopolyDice >= kDicePerRoll * multiplier) AddIdOnce(offered, multiplier);
    }
    return offered;
}

// The new value is built in full before it is assigned, so the kept members can still be read from
// the old one. Members not named here return to their defaults, including the date of the last
// daily reset, so IsNewDay is true afterwards.
void XmasEventDataRuntime::ResetData() {
    *this = {.candyRwd_IsDiceRwd = candyRwd_IsDiceRwd,
             .mulList = mulList,
             .dateTime = {.timeResetShop = dateTime.timeResetShop}};
}

}  // namespace wt

/*
 * Decides which side a duel favours and moves stakes in and out of the player's purse. A bet's
 * currency type indexes three parallel tables, so the icon shown, the balance checked and the
 * purse paid agree.
 */
#include "game/minigames/rps/rps_rules.h"

#include "engine/math/random.h"
#include "game/core/data/data_manager.h"

namespace wt {
namespace {

constexpr int kStreakLimit = 3;
constexpr float kCountUpSeconds = 0.5f;

// Each by `RPSCurrencyBettingType`.
constexpr RPSCurrency kCurrencies[] = {{"Apples", "food", BagAssetType::Food},
                                       {"Coins", "coin", BagAssetType::Coin},
                                       {"Diamonds", "diamond", BagAssetType::Diamond}};
constexpr int UserDataRuntime::*kPurses[] = {&UserDataRuntime::food, &UserDataRuntime::coin, &UserDataRuntime::diamond};
constexpr std::array kPayments = {&UserDataRuntime::AddFood, &UserDataRuntime::AddCoin, &UserDataRuntime::AddDiamond};

// Not range-checked, so the three tables above must keep the enum's order.
int IndexOf(const RPSBet& bet) {
    return static_cast<int>(bet.currencyBettingType);
}

}  // namespace

bool CheckAILoseCondition(bool firstTimeInDay, int matchesWonInARow, int duelsPlayed) {
    if (firstTimeInDay) return true;
    // True means the opponent is to lose. After three wins in a row, duels 0, 2 and 4 go to the
    // opponent and 1 and 3 to the player, so a match of 1, 3 or 5 duels ends lost.
    return matchesWonInARow >= kStreakLimit ? duelsPlayed % 2 == 1 : Random::Range(0, 2) == 0;
}

const RPSCurrency& RPSCurrency::Of(const RPSBet& bet) {
    return kCurrencies[IndexOf(bet)];
}

int RPSCurrency::Owned(const RPSBet& bet) {
    return DataManager::InstanceUserData().*kPurses[IndexOf(bet)];
}

void RPSCurrency::Add(const RPSBet& bet, int amount, std::string_view placement) {
    (DataManager::InstanceUserData().*kPayments[IndexOf(bet)])(amount, kCountUpSeconds, placement);
}

}  // namespace wt

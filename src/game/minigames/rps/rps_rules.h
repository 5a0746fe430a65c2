#pragma once

#include "game/core/data/assets/mode_assets.h"

namespace wt {

enum class RPSElements { Fire, Water, Nature };
enum class DuelResult { Draw, PlayerWins, PlayerLoses };

using RPSBet = RPSDataSO::RPSBettingDataConfig;

/// The element that `element` beats.
constexpr RPSElements PreyOf(RPSElements element) {
    return static_cast<RPSElements>((static_cast<int>(element) + 2) % 3);
}

constexpr DuelResult ResultOf(RPSElements player, RPSElements opponent) {
    if (player == opponent) return DuelResult::Draw;
    return PreyOf(player) == opponent ? DuelResult::PlayerWins : DuelResult::PlayerLoses;
}

constexpr RPSElements OpponentsAnswer(RPSElements player, bool opponentIsToLose) {
    return opponentIsToLose ? PreyOf(player) : PreyOf(PreyOf(player));
}

constexpr int DuelsOf(RPSMatchType type) {
    return 2 * static_cast<int>(type) + 1;
}

/// The day's first match is a sure win, one after a streak of three a sure loss, and any other a toss of a coin.
bool CheckAILoseCondition(bool firstTimeInDay, int matchesWonInARow, int duelsPlayed);

/// How a currency is staked, shown and paid.
struct RPSCurrency {
    const char* name;
    const char* icon;
    BagAssetType rewardKind;

    static const RPSCurrency& Of(const RPSBet& bet);
    static int Owned(const RPSBet& bet);
    static void Add(const RPSBet& bet, int amount, std::string_view placement);
};

}  // namespace wt

/*
 * Decides when the board expires, and keeps the player's tickets and rank rewards in the shared
 * user data. Each function works directly on the saved records, so calling one twice is not the
 * same as calling it once.
 */
#include "game/modes/pvp/rules/season.h"

#include "game/core/data/data_manager.h"
#include "game/core/time/reset_clock.h"
#include "game/core/util/game_utils.h"

namespace wt::pvp {
namespace {

constexpr int kBoardMinutes = 10;

}  // namespace

bool IsBoardStale(std::string& savedEnd, DateTime now) {
    const DateTime next = now.WholeSeconds().AddMinutes(kBoardMinutes);
    if (now <= ReadOrStart(savedEnd, next)) return false;
    // Counted from now rather than from the old end, so a long absence causes one replacement, not
    // several.
    savedEnd = next.ToString();
    return true;
}

std::string SeasonText(TimeSpan span) {
    return span.Days() < 1 ? GameUtils::HoursText(span) : GameUtils::DaysText(span);
}

int TicketCount() {
    return DataManager::InstanceUserData().bag.GetItemCount(ItemID::PVP_Ticket);
}

void RefillTickets() {
    // The difference may be negative: 3 tickets gain 7, and 12 lose 2.
    DataManager::InstanceUserData().bag.AddItem(ItemID::PVP_Ticket, kDailyTickets - TicketCount());
    DataManager::InstanceOtherDataRuntime().amountWatchAdsBuyTicket = 0;
}

int ClaimRankReward(int rankIndex) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    std::vector<bool>& halfDue = user.hasClaimPvPRewardIdListCheck;
    if (std::ssize(halfDue) < user.GetAmountHasClaimRwd()) halfDue.assign(user.GetAmountHasClaimRwd(), false);
    if (rankIndex < 0) return 0;

    int diamonds = DataManager::GetRankDataConfigs().at(rankIndex).Reward;
    // A reward of 50 pays 50 at first, 25 if its half is due, and otherwise 0.
    if (user.IsContainHasClaimRwdId(rankIndex)) {
        diamonds = halfDue[user.IndexHasClaimRwdId(rankIndex)] ? diamonds / 2 : 0;
    } else {
        user.AddHasClaimRwdId(rankIndex);
    }
    halfDue[user.IndexHasClaimRwdId(rankIndex)] = false;
    user.characterRank = rankIndex;
    return diamonds;
}

}  // namespace wt::pvp

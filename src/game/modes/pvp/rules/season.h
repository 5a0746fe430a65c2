#pragma once

#include <string>

#include "engine/platform/date_time.h"

/// What the clock and the ranks do to the player's PvP records.
namespace wt::pvp {

inline constexpr int kDailyTickets = 10;
inline constexpr int kMostTicketsBought = 5;  ///< In a day.
inline constexpr int kTicketDiamonds = 10;

/// True once in ten minutes, when the generated players are to be replaced.
bool IsBoardStale(std::string& savedEnd, DateTime now);

/// "3d:00h:30m", or the hours in the last day.
std::string SeasonText(TimeSpan span);

int TicketCount();
/// A new day's tickets, whatever was left, and a new allowance of bought ones.
void RefillTickets();

/// Marks the reward of the rank that the player stands in as claimed, and returns the diamonds that are due:
/// all of it once in a season, and half after each climb back into the rank.
int ClaimRankReward(int rankIndex);

}  // namespace wt::pvp

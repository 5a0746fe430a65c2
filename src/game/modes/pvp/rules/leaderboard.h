#pragma once

#include <string>
#include <vector>

#include "game/core/data/records/profile/player_info.h"

namespace wt {
struct UserDataRuntime;
}

/// The board of generated players, and the player's place among them.
namespace wt::pvp {

using Board = std::vector<PlayerInfo>;

inline constexpr int kBoardSize = 100;
inline constexpr int kOwnPlayerId = -1;

/// The player's own entry, with no points yet: their battle line-up at the levels the monsters have now, since a
/// line-up entry keeps the level at which it was put in. Monsters no longer owned are left out.
PlayerInfo NewOwnEntry(UserDataRuntime& user);

std::string GetRandomName();
/// A team that suits those rank points: legends first, then by level.
std::vector<EnemyDataConfig::Monster> MonsterLineupGenerate(int rankPoints);
Board GenerateBoard();

/// Sorts a full board, puts the player on it or takes them off it, and sets their `leaderBoardRank`.
/// Below the board that is an estimate from 100 to 9999.
void PlacePlayer(Board& board, PlayerInfo& player);

/// Someone not far above the player, or anyone below; a newcomer of their strength while they are off the board.
PlayerInfo ChooseOpponent(const Board& board, const PlayerInfo& player);

}  // namespace wt::pvp

#pragma once

#include <string>
#include <vector>

#include "game/core/data/enemy_data_config.h"

namespace wt {

/// One entry of the PvP leaderboard. The defaults are those of a player who has not yet entered it.
struct PlayerInfo {
    int playerID = -1;        ///< -1 is the player.
    int avtID = -1;           ///< Index of the flag. On the player's record, -1 means no entry yet.
    int leaderBoardRank = 0;  ///< Counted from 1.
    int rankPoint = -1;
    std::string playerName;
    std::vector<EnemyDataConfig::Monster> MonsterList;

    void Fields(auto& field) {
        field("playerID", playerID);
        field("avtID", avtID);
        field("leaderBoardRank", leaderBoardRank);
        field("rankPoint", rankPoint);
        field("playerName", playerName);
        field("MonsterList", MonsterList);
    }
};

}  // namespace wt

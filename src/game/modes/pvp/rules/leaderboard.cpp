/*
 * Invents random players whose teams fit their rank points, keeps them as a sorted board, and fits
 * the real player in among them. GeneratePlayer fills a whole board and also supplies single
 * replacements and newcomers, with MonsterLineupGenerate building each team. PlacePlayer stores
 * the player's rank and ChooseOpponent reads it, so a placement has to come first. The board
 * belongs to the caller; nothing is kept here between calls.
 */
#include "game/modes/pvp/rules/leaderboard.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "game/core/data/data_manager.h"
#include "game/modes/pvp/country/loading_region.h"

namespace wt::pvp {
namespace {

constexpr int kLeastBoardPoints = 24000;
constexpr int kBoardPointsTop = 30000;
constexpr int kLowestRank = 9999;

constexpr int kFirstLegend = 22;  // The species before it are the common ones.
constexpr int kLegendCount = 3;
constexpr int kMostLegends = 2;
constexpr int kHighestLevel = 299;

// Past the last rank, opponents go on growing in steps.
constexpr int kPointsPerStep = 1000;
constexpr int kLevelsPerStep = 20;
constexpr int kSteppedLegendPercent = 80;

// A team is weak, even or strong: one of three bands of level factors.
constexpr int kBandCount = 3;
constexpr float kLeastFactor = 0.7f;
constexpr float kBandWidth = 0.2f;

constexpr int kMostPlacesUp = 20;
constexpr int kNewcomerLeadPoints = 500;
constexpr int kFirstNewcomerId = 1000;
constexpr int kNewcomerIdTop = 10000;

PlayerInfo GeneratePlayer(int id, int leastPoints = kLeastBoardPoints, int pointsTop = kBoardPointsTop) {
    PlayerInfo player;
    player.playerID = id;
    player.avtID = Random::Index(LoadingRegion::kCountries);
    player.playerName = GetRandomName();
    player.rankPoint = Random::Range(leastPoints, pointsTop);
    player.MonsterList = MonsterLineupGenerate(player.rankPoint);
    return player;
}

void Sort(Board& board) {
    std::ranges::stable_sort(board, std::greater(), &PlayerInfo::rankPoint);
    for (int i = 0; i < std::ssize(board); ++i) board[i].leaderBoardRank = i + 1;
}

Board::iterator Find(Board& board, int id) {
    return std::ranges::find(board, id, &PlayerInfo::playerID);
}

// PlacePlayer calls this while the player's own entry is still on the board, so at most 99 others
// hold ids and one of these 100 candidates must be free.
int UnusedId(Board& board) {
    for (int id = 0; id < kBoardSize; ++id) {
        if (Find(board, id) == board.end()) return id;
    }
    return 0;
}

// Spreads the points missing to last place evenly over the ranks from 100 to 9999, multiplying
// first so that the integer division loses little. With 24000 points in last place, 12000 give 100
// + 12000 * 9899 / 24000 = 5049.
int RankBelowBoard(int points, int lastPoints) {
    if (points <= 0) return kLowestRank;
    return kBoardSize + std::max(lastPoints - points, 0) * (kLowestRank - kBoardSize) / std::max(lastPoints, 1);
}

}  // namespace

PlayerInfo NewOwnEntry(UserDataRuntime& user) {
    PlayerInfo entry;
    // Must not be -1, which LeaderBoardPanel::Init takes to mean that there is no entry yet.
    entry.avtID = 0;
    entry.rankPoint = 0;
    entry.playerName = user.userName;
    for (const MonsterLineUpDataRuntime& slot : user.monsterLineup) {
        if (const UserMonsterDataRuntime* owned = user.GetUnlockedMonter(slot.uniqueID))
            entry.MonsterList.push_back({owned->id, owned->level});
    }
    return entry;
}

std::string GetRandomName() {
    return DataManager::GetNameByGender(Random::Range(0, 2) == 0);
}

std::vector<EnemyDataConfig::Monster> MonsterLineupGenerate(int rankPoints) {
    // A negative index, for points short of the first rank, falls back to the first row.
    const int rank = std::max(DataManager::GetRankIdx(DataManager::GetRankData(rankPoints)), 0);
    const auto& row = DataManager::GetGenarateLineupConfig().at(rank);
    const int steps = std::max((rankPoints - DataManager::GetRankData(Rank::MasterI).Point) / kPointsPerStep, 0);
    const int legendPercent = steps > 0 ? kSteppedLegendPercent : row.Legend_in_team;
    // Drawn once for the whole team, so its factors start at 0.7, 0.9 or 1.1; each monster then
    // adds up to 0.2 of its own.
    const float leastFactor = kLeastFactor + kBandWidth * static_cast<float>(Random::Range(0, kBandCount));
    const int leastLevel = row.Min_level + kLevelsPerStep * steps;
    const int levelTop = row.Max_level + kLevelsPerStep * steps;

    std::vector<EnemyDataConfig::Monster> team;
    int legends = 0;
    for (int i = 0; i < row.Max_monster_NPC_got; ++i) {
        int species = Random::Range(0, kFirstLegend);
        if (Random::Range(0, 100) < legendPercent && legends < kMostLegends) {
            species = kFirstLegend + Random::Range(0, kLegendCount);
            ++legends;
        }
        // The first monster starts from the highest level of the range. Level 19 with a factor of
        // 0.8 gives 15.2, rounded up to 16.
        const int level = i == 0 ? levelTop - 1 : Random::Range(leastLevel, levelTop);
        const float scaled = static_cast<float>(level) * Random::Range(leastFactor, leastFactor + kBandWidth);
        team.push_back({species, std::min(static_cast<int>(std::ceil(scaled)), kHighestLevel)});
    }
    std::ranges::stable_sort(team, std::greater(), [](const EnemyDataConfig::Monster& monster) {
        return std::pair(DataManager::IsMonsterLegend(monster.monster_id), monster.monster_level);
    });
    return team;
}

Board GenerateBoard() {
    Board board;
    for (int id = 1; id <= kBoardSize; ++id) board.push_back(GeneratePlayer(id));
    return board;
}

void PlacePlayer(Board& board, PlayerInfo& player) {
    // The player's entry still has its old points here, so that one in last place leaves only by losing.
    Sort(board);
    const auto entry = Find(board, player.playerID);
    // A tie with last place is enough to get on. Both branches overwrite an entry in place, so the
    // board keeps its size.
    if (player.rankPoint >= board.back().rankPoint) {
        (entry == board.end() ? board.back() : *entry) = player;
    } else if (entry != board.end()) {
        *entry = GeneratePlayer(UnusedId(board));
    }
    // The entry just written has no valid rank yet, and sorting moves entries, so the player is
    // looked up again afterwards.
    Sort(board);

    const auto placed = Find(board, player.playerID);
    player.leaderBoardRank =
        placed != board.end() ? placed->leaderBoardRank : RankBelowBoard(player.rankPoint, board.back().rankPoint);
}

PlayerInfo ChooseOpponent(const Board& board, const PlayerInfo& player) {
    const int count = static_cast<int>(board.size());
    const int ownIndex = player.leaderBoardRank - 1;
    if (ownIndex < 1) return board.at(Random::Range(1, count));
    if (ownIndex >= kBoardSize) {
        return GeneratePlayer(Random::Range(kFirstNewcomerId, kNewcomerIdTop), player.rankPoint,
                              std::min(player.rankPoint + kNewcomerLeadPoints, board.back().rankPoint));
    }
    for (;;) {
        // From index 30 the draw begins at index 10. The place just above the player is always in
        // range, so the loop can end.
        const int index = Random::Range(std::max(ownIndex - kMostPlacesUp, 0), count - 1);
        if (index != ownIndex) return board.at(index);
    }
}

}  // namespace wt::pvp

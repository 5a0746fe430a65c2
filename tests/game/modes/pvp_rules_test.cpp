/*
 * Tests the PvP rules for countdowns, the leaderboard, opponents, generated teams and rank
 * rewards. The fixture holds a board with evenly spaced points and one player, and Place moves
 * that player within it, so calls in one test build on each other. Rules that take a saved text
 * also write to it, which is how a countdown or a board's age carries over from call to call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "game/core/data/data_manager.h"
#include "game/core/time/reset_clock.h"
#include "game/modes/pvp/rules/leaderboard.h"
#include "game/modes/pvp/rules/season.h"

namespace wt::pvp {
namespace {

// The Runtime is declared first, so it is running when the board is generated.
class PvPRules : public testing::Test {
protected:
    /// From 29940 points down to 24000, 60 apart.
    static Board EvenBoard() {
        Board board = GenerateBoard();
        // With 100 entries the last has 29940 - 60 * 99 = 24000 points, the least that gets onto
        // the board.
        for (int i = 0; i < kBoardSize; ++i) board[i].rankPoint = 29940 - 60 * i;
        return board;
    }

    int Place(int points) {
        player.rankPoint = points;
        PlacePlayer(board, player);
        return player.leaderBoardRank;
    }

    // Exactly one match is asked for, so an entry listed twice fails as well.
    bool OnBoard(int id) const { return std::ranges::count(board, id, &PlayerInfo::playerID) == 1; }

    Runtime runtime;
    Board board = EvenBoard();
    PlayerInfo player;
};

TEST_F(PvPRules, CountdownsCatchUpByWholePeriods) {
    const DateTime now(2030, 1, 20, 6, 30);
    // An unreadable text starts a fresh period that ends at 07:00, that many days after today, and
    // does not count as a restart. An expired one moves on by whole periods until it lies ahead: 3
    // January plus 7 days at a time passes 10 and 17 and stops at 24.
    const struct {
        const char* saved;
        int days;
        bool restarted;
        const char* end;
        const char* text;
    } kCases[] = {{"", 1, false, "01/21/2030 07:00:00", "1d:00h:30m"},
                  {"soon", 7, false, "01/27/2030 07:00:00", "7d:00h:30m"},
                  {"01/20/2030 11:33:02", 7, false, "01/20/2030 11:33:02", "05h:03m:02s"},
                  {"01/17/2030 07:00:00", 1, true, "01/20/2030 07:00:00", "00h:30m:00s"},
                  {"01/03/2030 07:00:00", 7, true, "01/24/2030 07:00:00", "4d:00h:30m"}};
    for (const auto& test : kCases) {
        std::string saved = test.saved;
        const Countdown countdown = CountDown(saved, now, test.days);
        EXPECT_EQ(countdown.restarted, test.restarted) << test.saved;
        EXPECT_EQ(saved, test.end);
        EXPECT_EQ(SeasonText(countdown.left), test.text);
    }

    std::string saved = "damaged";
    // The damaged text is replaced by this first call, which starts the wait. The stale answer at
    // 11 minutes renews it, so at 20 the board is fresh again.
    EXPECT_FALSE(IsBoardStale(saved, now));
    EXPECT_FALSE(IsBoardStale(saved, now.AddMinutes(9)));
    EXPECT_TRUE(IsBoardStale(saved, now.AddMinutes(11)));
    EXPECT_FALSE(IsBoardStale(saved, now.AddMinutes(20)));
}

TEST_F(PvPRules, ThePlayerClimbsOntoTheBoardAndFallsOffIt) {
    EXPECT_EQ(Place(0), 9999);
    // Below the board the rank is spread between 9999 at 0 points and 100 at 24000; halfway is
    // 5049.5, cut to 5049.
    EXPECT_EQ(Place(12000), 5049);
    // Equalling the last entry is enough to take its place.
    EXPECT_EQ(Place(24000), 100);
    EXPECT_FALSE(OnBoard(100));
    EXPECT_EQ(Place(24000), 100);
    EXPECT_TRUE(OnBoard(kOwnPlayerId));
    EXPECT_EQ(Place(29880), 3) << "a tie leaves the older entry ahead";
    EXPECT_EQ(board[2].rankPoint, 29880);

    EXPECT_GT(Place(23000), 100);
    EXPECT_FALSE(OnBoard(kOwnPlayerId));
    // The place the player leaves is filled again, so the board keeps its size.
    EXPECT_TRUE(OnBoard(0));
    EXPECT_EQ(std::ssize(board), kBoardSize);
}

TEST_F(PvPRules, OpponentsComeFromAroundThePlayer) {
    const struct {
        int points, rank, best, worst;
    } kCases[] = {{40000, 1, 2, 100}, {29900, 2, 1, 99}, {27010, 50, 30, 99}};
    for (const auto& test : kCases) {
        ASSERT_EQ(Place(test.points), test.rank);
        std::set<int> met;
        // Enough draws for both ends of the range to turn up. At rank 50 the best opponent stands
        // 20 places higher, at 30, and the player's own rank must not appear.
        for (int i = 0; i < 2000; ++i) met.insert(ChooseOpponent(board, player).leaderBoardRank);
        EXPECT_EQ(*met.begin(), test.best);
        EXPECT_EQ(*met.rbegin(), test.worst);
        EXPECT_FALSE(met.contains(test.rank));
    }
    for (const int points : {3000, 23900}) {
        Place(points);
        for (int i = 0; i < 100; ++i) {
            const int theirs = ChooseOpponent(board, player).rankPoint;
            EXPECT_GE(theirs, points);
            // Below the board an opponent has up to 500 points more, but fewer than the last
            // entry: 3000 allows up to 3499, while at 23900 the board's end is the nearer limit.
            EXPECT_LT(theirs, std::min(points + 500, board.back().rankPoint));
        }
    }
}

TEST_F(PvPRules, TeamsGrowPastTheLastRankWithAtMostTwoLegendsInFront) {
    const auto& row = DataManager::GetGenarateLineupConfig().back();
    const auto isLegend = [](const auto& monster) { return DataManager::IsMonsterLegend(monster.monster_id); };
    for (int i = 0; i < 200; ++i) {
        const auto team = MonsterLineupGenerate(DataManager::GetRankData(Rank::MasterI).Point + 3000);
        ASSERT_EQ(std::ssize(team), row.Max_monster_NPC_got);
        EXPECT_LE(std::ranges::count_if(team, isLegend), 2);
        // Partitioned means that no legend stands behind an ordinary monster.
        EXPECT_TRUE(std::ranges::is_partitioned(team, isLegend));
        // The 3000 points past the last rank lift the row's minimum by 60 levels, and a monster
        // may fall to seven tenths of that. Far beyond, the level stops at 299.
        for (const auto& monster : team) EXPECT_GE(monster.monster_level, (row.Min_level + 60) * 7 / 10);
    }
    EXPECT_EQ(MonsterLineupGenerate(90000).front().monster_level, 299);
}

TEST_F(PvPRules, TheOwnEntryHoldsTheLineUpAtTheLevelsItHasNow) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    user.userName = "Ada";
    user.monsterLineup.clear();
    const int fed = user.AddMonster(3, 4)->uniqueID;
    const int released = user.AddMonster(5, 20)->uniqueID;
    const int kept = user.AddMonster(7, 10)->uniqueID;
    for (const int uniqueID : {fed, released, kept}) {
        const UserMonsterDataRuntime& owned = *user.GetUnlockedMonter(uniqueID);
        user.AddMonsterLineup({owned.id, owned.level, uniqueID});
    }
    // Feeding and releasing come after the line-up was filled, so its stored levels are out of
    // date. The entry must look up each monster by its uniqueID, giving level 5 instead of 4 and
    // leaving out the released one.
    user.UpgradeMonster(fed, user.GetUnlockedMonter(fed)->MaxProgress());
    ASSERT_EQ(user.GetUnlockedMonter(fed)->level, 5);
    user.RemoveMonster(released);

    const PlayerInfo entry = NewOwnEntry(user);
    EXPECT_EQ(entry.playerID, kOwnPlayerId);
    EXPECT_EQ(entry.avtID, 0);
    EXPECT_EQ(entry.rankPoint, 0);
    EXPECT_EQ(entry.playerName, "Ada");
    const auto levels = entry.MonsterList | std::views::transform([](const auto& monster) {
                            return std::pair(monster.monster_id, monster.monster_level);
                        });
    EXPECT_EQ(std::vector(levels.begin(), levels.end()), (std::vector<std::pair<int, int>>{{3, 5}, {7, 10}}));
}

TEST_F(PvPRules, ARankPaysInFullOnceAndHalfAfterAClimbBack) {
    const int reward = DataManager::GetRankData(Rank::SilverIII).Reward;
    EXPECT_EQ(ClaimRankReward(-1), 0);
    EXPECT_EQ(ClaimRankReward(3), reward);
    EXPECT_EQ(ClaimRankReward(3), 0);
    // The flag at position 0 reopens rank 3, so its position is not the rank's index. The second
    // claim pays half in whole numbers and then closes again.
    DataManager::InstanceUserData().hasClaimPvPRewardIdListCheck[0] = true;
    EXPECT_EQ(ClaimRankReward(3), reward / 2);
    EXPECT_EQ(ClaimRankReward(3), 0);
}

}  // namespace
}  // namespace wt::pvp

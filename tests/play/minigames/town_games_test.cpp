/*
 * Covers the town's smaller games: pipe puzzles and the barriers they open, card duels for
 * diamonds, and the roads between cities. Each test boots an unlocked profile, goes straight to a
 * place with StartAt and plays on with taps and the stick. Some tests then write to the runtime
 * data to set up a streak or an untravelled road, and they check balances, flags and positions
 * there afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/node_connect/barrier.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/minigames/card_duel.h"
#include "playtest/plays/minigames/node_puzzle.h"
#include "playtest/plays/story/road.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

constexpr int kDiamondBet = 2;  // A best of five.

struct TownGames : testing::Test {
    TownGames() { game.Boot(); }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static int World() { return DataManager::InstanceTransformDataRuntime().currentWorldID; }
    // Read from the current player at each call, so it stays right after StartAt or a trip to
    // another world.
    static Vec3 Position() { return GameplayManager::Instance()->player->Owner().Position(); }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(TownGames, EveryPipePuzzleStartsUnsolvedAndCanBeSolvedAndTheyGrow) {
    std::size_t cellsBefore = 0;
    for (const nodes::NodeLevels& level : nodes::Levels()) {
        EXPECT_FALSE(nodes::NodeBoard(level).CheckGame()) << level.id;
        EXPECT_TRUE(SolveNodeBoard(nodes::NodeBoard(level))) << level.id;
        // The exchange hands back the previous level's cell count while storing this one's. Sizes
        // may repeat but not shrink: 16, 16, 25 passes, 25 then 16 fails. The first level is
        // compared with 0.
        EXPECT_GE(level.configNode.size(), std::exchange(cellsBefore, level.configNode.size())) << level.id;
    }
}

TEST_F(TownGames, ABarrierBlocksUntilItsPuzzleIsSolvedAndThenStaysOpen) {
    StartAt(game, 2, {-10, -21});
    game.Stick({-1, 0}, 1);
    // The barrier stands to the left, between x -11 and -12. The same push of one second is
    // stopped short of -11 now and must get beyond -12 once the puzzle is solved.
    EXPECT_GT(Position().x, -11);
    game.TapWhenReady("Unlock");
    PlayNodePuzzle(game);
    // Starting again at the same place shows that the opening is remembered and doesn't just last
    // for the visit.
    StartAt(game, 2, {-10, -21});
    EXPECT_FALSE(game.Sees("Unlock"));
    game.Stick({-1, 0}, 1);
    EXPECT_LT(Position().x, -12);
}

// Standing in a spot, the player has its button; its floating sign would lie across their face, so it makes way.
TEST_F(TownGames, ASpotsSignMakesWayForThePlayerStandingInItAndComesBackWhenTheyLeave) {
    StartAt(game, 2, {-10, -21});
    game.Until("Unlock");
    const auto nearest = [](const UnlockDoorAreaController* a, const UnlockDoorAreaController* b) -> bool {
        return glm::distance(a->Owner().Position(), Position()) < glm::distance(b->Owner().Position(), Position());
    };
    const auto locks = Scenes::FindAll<UnlockDoorAreaController>();
    // The nearest lock is the one whose spot the player stands in. The marker is kept by
    // reference, so the same sign is checked again after the player has walked away.
    Object& marker = *(*std::ranges::min_element(locks, nearest))->Owner().Find("Marker");
    for (const char* part : {"Icon", "Label"}) EXPECT_FALSE(marker.Find(part)->IsActiveInHierarchy()) << part;
    game.Stick({1, 0}, 1);
    game.Gone("Unlock");
    for (const char* part : {"Icon", "Label"}) EXPECT_TRUE(marker.Find(part)->IsActiveInHierarchy()) << part;
}

TEST_F(TownGames, TheDaysFirstCardDuelIsWonAndOneAfterAStreakOfThreeIsLost) {
    StartAt(game, 0, {-5.4f, 17.3f});
    game.TapWhenReady("Bet");
    const int diamonds = User().diamond;
    // The result fits the rounds played: a best of five takes at least 3, and the lost duel below
    // goes the full 5.
    EXPECT_EQ(PlayCardDuel(game, kDiamondBet), 3);
    EXPECT_EQ(User().diamond, diamonds + 3);
    game.TapWhenReady("CollectRewardPopup/Continue");

    RPSAreaDataRuntime& area = DataManager::InstanceSpecialAreaDataRuntime().listRPSAreaDataRuntime[0];
    // Checks that the win counted as one and in the same step raises the count to 3, which saves
    // playing two more duels to get the streak.
    EXPECT_EQ(std::exchange(area.winCount, 3), 1);
    EXPECT_EQ(PlayCardDuel(game, kDiamondBet), 5);
    // The loss costs the three diamonds that the first duel brought, so the balance is back where
    // it began.
    EXPECT_EQ(User().diamond, diamonds);
    EXPECT_EQ(area.winCount, 0);
    game.TapWhenReady("RPSScreen/Back");
    game.Until("Joystick");
}

TEST_F(TownGames, ACardDuelIsTitledAndLeavingItMidMatchPaysNothingAndKeepsTheStreak) {
    StartAt(game, 0, {-5.4f, 17.3f});
    game.TapWhenReady("Bet");
    const int diamonds = User().diamond;
    StakeCardDuelBet(game, kDiamondBet);
    game.TapWhenReady("PlayerCard");
    EXPECT_TRUE(game.Sees("\"Card Duel\""));
    // The day's first duel is won; leaving while it is decided must not pay it.
    game.Until("\"You win!\"");
    game.TapWhenReady("RPSBattlePanel/Back");
    game.Until("RPSScreen/Bets");
    // Leaves time for a late payout to arrive, so that its absence below means something.
    game.Wait(10);
    const SpecialAreaDataRuntime& areas = DataManager::InstanceSpecialAreaDataRuntime();
    EXPECT_EQ(areas.listRPSAreaDataRuntime[0].winCount, 0);
    // An abandoned duel doesn't use up the day's first one, but its stake is gone, which is why
    // the balance below is lower.
    EXPECT_TRUE(areas.rpsAreaGlobalAreaDataRuntime.firstTimeInDay);
    EXPECT_LT(User().diamond, diamonds);
    EXPECT_FALSE(game.Sees("CollectRewardPopup"));
}

TEST_F(TownGames, EachRoadIsRunOnceAndIsInstantAfterwards) {
    const Vec2 roadsOut[] = {{2, 30.4f}, {-4, 30.4f}};
    // Puts the furthest world reached below world 0, so that neither road counts as travelled yet.
    DataManager::InstanceOtherDataRuntime().maxWorldID = -1;
    for (const int from : {0, 1}) {
        StartAt(game, from, roadsOut[from]);
        DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(from + 1).completeIntroMap = false;
        const int food = User().food;
        game.TapWhenReady("Travel");
        RunRoad(game);
        EXPECT_EQ(World(), from + 1);
        EXPECT_GT(User().food, food);
    }
    // The player is now in world 2, and this road leads back to world 1. No run is needed: they
    // arrive within 2.5 seconds, one unit inside the 30.4 where the road out begins.
    game.TapWhenReady("Travel");
    game.Wait(2.5f);
    EXPECT_EQ(World(), 1);
    EXPECT_NEAR(Position().z, 29.4f, 0.1);
    EXPECT_TRUE(game.CanTap("Joystick"));
}

TEST_F(TownGames, AnObstacleSendsTheRunnerBackAndQuittingLeavesThemInTheCityTheyLeft) {
    DataManager::InstanceOtherDataRuntime().maxWorldID = -1;
    StartAt(game, 0, {2, 30.4f});
    game.TapWhenReady("Travel");
    game.Until("Flash");
    game.Wait(3);
    // After the hit the runner is back at the road's origin.
    EXPECT_LT(glm::length(Position()), 0.1f);
    game.Restart();
    game.Boot();
    // The trip only counts once the road is finished, so a restart halfway puts the player back
    // where they tapped Travel.
    EXPECT_EQ(World(), 0);
    EXPECT_NEAR(Position().z, 30.4f, 0.1);
}

}  // namespace
}  // namespace wt::playtest

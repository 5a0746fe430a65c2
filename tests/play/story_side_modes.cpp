/*
 * Plays the story's side modes one by one through the shared plays and compares the game's records
 * before and after. A step usually walks to its place, notes the counts it is about to change,
 * plays, leaves and lets the traveller settle before it checks. Counts are mostly compared as
 * differences, since the story arrives with whatever it has earned so far. A missing area throws,
 * a failed ASSERT leaves only the current method, and a failed EXPECT lets the step go on. The
 * calls rely on the story's order: the rod must be lent and the first badge's lessons played
 * beforehand.
 */
#include "story_side_modes.h"

#include <gtest/gtest.h>

#include "engine/io/storage/prefs.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/events/board/board_rules.h"
#include "game/minigames/ball_sort/levels/level_json.h"
#include "game/minigames/node_connect/barrier.h"
#include "game/minigames/race/race_rules.h"
#include "game/minigames/race/racing_controller.h"
#include "game/modes/pvp/rules/season.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/results/result_panels.h"
#include "game/world/areas/special_area.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/minigames/ball_sort.h"
#include "playtest/plays/minigames/card_duel.h"
#include "playtest/plays/minigames/digging.h"
#include "playtest/plays/minigames/fishing.h"
#include "playtest/plays/minigames/node_puzzle.h"
#include "playtest/plays/minigames/race.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/modes/board.h"
#include "playtest/plays/modes/pvp.h"

namespace wt::playtest {
namespace {

// A bound that ends the board's loop should no lap ever be counted.
constexpr int kMostBoardTurns = 40;
constexpr int kCheapestBet = 0;  // Apples, which a newcomer has.

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

SpecialAreaDataRuntime& Areas() {
    return DataManager::InstanceSpecialAreaDataRuntime();
}

int World() {
    return DataManager::InstanceTransformDataRuntime().currentWorldID;
}

// Drops the height, as walks are planned on the ground: (3, 1, 8) becomes (3, 8).
Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

}  // namespace

// Throws where no such area exists, since the taps that follow would have no screen to land on.
void SideModes::WalkToArea(SpecialAreaType kind) {
    const std::optional<Vec2> nearest = NearestArea(kind);
    if (!nearest) throw Failure(fmt::format("there is no area of kind {} here", static_cast<int>(kind)));
    traveller_.WalkTo(*nearest);
}

void SideModes::SolveTheFarmLock() {
    const Barrier& lock = *Scenes::Find<Barrier>();
    traveller_.WalkTo(Ground(lock.unlockArea->Position()));
    game_.TapWhenReady("Unlock");
    PlayNodePuzzle(game_);
    traveller_.Settle();
    // The record and the collider are checked apart: the one remembers the lock as solved, the
    // other is what bars the way.
    EXPECT_TRUE(Areas().GetUnlockedBarrierDataRuntime(World()).IsDoorUnlooked(lock.barrierID));
    EXPECT_FALSE(lock.col->IsActive()) << "the way through";
}

void SideModes::PlayTheVillageGames() {
    WalkToArea(SpecialAreaType::RPS);
    game_.TapWhenReady("Bet");
    // Read before the duel, in which the bet is laid, so the check below asks for more food than
    // before the stake and not just for some winnings.
    const int food = User().food;
    EXPECT_GT(PlayCardDuel(game_, kCheapestBet), 0);
    game_.TapWhenReady("CollectRewardPopup/Continue");
    EXPECT_EQ(Areas().GetRPSAreaDataRuntime(0, World()).winCount, 1) << "the day's first match is won";
    EXPECT_GT(User().food, food);
    game_.TapWhenReady("RPSScreen/Back");
    traveller_.Settle();

    WalkToArea(SpecialAreaType::MonsterSort);
    const int coins = User().coin;
    OpenSortGame(game_);
    for (int level = 1; level <= ballsort::kLastLesson; ++level) {
        SolveBallSort(game_);
        game_.TapWhenReady("Finish/Next");
        // Waits for the next level's title, so that the next round does not solve the board just
        // finished: after level 1 it looks for "LEVEL 2". After the last lesson it waits for the
        // level beyond, which is left unplayed, so the saved count stops at the last lesson.
        game_.Until(fmt::format("\"LEVEL {}\"", level + 1));
    }
    EXPECT_EQ(Prefs::GetInt("levelCompleted"), ballsort::kLastLesson);
    EXPECT_GT(User().coin, coins);
    game_.Tap("SortGame/Back");
    traveller_.Settle();
}

void SideModes::RaceInTheMeadow() {
    WalkToArea(SpecialAreaType::MonsterRace);
    const int coins = User().coin;
    OpenRace(game_);
    StartRace(game_);
    Race(game_);
    // The place is asked of the race's own controller, so it is read before the race is left.
    EXPECT_EQ(race::MonstersRacingController::Instance().PlayerPlace(), 1);
    LeaveRace(game_);
    traveller_.Settle();
    EXPECT_EQ(Areas().GetMonsterRaceDataRuntime(World()).level, 1);
    // An exact sum: the first track's prize for first place and nothing else may change the coins
    // between walking up and leaving.
    EXPECT_EQ(User().coin, coins + race::RewardOfTrack(0).PrizeFor(1));
}

void SideModes::PlayWhatTheBadgeOpens() {
    // These lessons must already have been played when this is called. The climb and the lap below
    // build on what they leave open.
    EXPECT_TRUE(Flags().tutTowerDone);
    EXPECT_EQ(towers::FloorsCleared(TowerType::Leaf), 1) << "the lesson's floor";
    EXPECT_TRUE(board::Progress().monopolyFirstEvent.isCompleteMonopolyTut);
    ClimbAFloor();
    LapTheBoard();
}

void SideModes::ClimbAFloor() {
    constexpr TowerType kTower = TowerType::Leaf;
    // Noted before the climb, to be compared after the restart.
    const int floors = towers::FloorsCleared(kTower);
    const int tickets = towers::TicketCount(kTower);
    const int coins = User().coin;
    game_.TapWhenReady("HomeScreen/Tower");
    game_.TapWhenReady(fmt::format("Selection/{}", kTowerNames[TowerIndex(kTower)]));
    game_.TapWhenReady("FloorView/Ready");
    EXPECT_EQ(Fight(game_), BattleResult::TowerWon);
    LeaveBattle(game_);
    game_.TapWhenReady("FloorView/Back");
    game_.TapWhenReady("Selection/Back");
    traveller_.Settle();

    // The game restarts before the checks, so the floor, the ticket and the coins are read from
    // what was saved.
    game_.Restart();
    game_.Boot();
    traveller_.Settle();
    EXPECT_EQ(towers::FloorsCleared(kTower), floors + 1);
    EXPECT_EQ(towers::TicketCount(kTower), tickets - 1);
    // The number of floors cleared before is also the index of the floor just climbed: with 1
    // cleared, index 1 is the second floor. Its pay is a lower bound, so other coins from the
    // battle do no harm.
    EXPECT_GE(User().coin, coins + TowerConfig::GetFloor(floors, kTower).rewards.at(1).amount) << "the floor's pay";
}

void SideModes::LapTheBoard() {
    // Held by reference, because the loop below waits for the lap count to change in the live
    // record.
    const XmasEventDataRuntime& board = board::Progress();
    const int steps = board.totalStep;
    EnterBoard(game_);
    for (int turn = 0; board.roundCount == 0; ++turn) {
        // Allows turns 0 to 39. At turn 40 the method returns without playing on.
        ASSERT_LT(turn, kMostBoardTurns) << "no lap of the board";
        PlayBoardTurn(game_);
    }
    LeaveBoard(game_);
    traveller_.Settle();
    EXPECT_EQ(board.roundCount, 1);
    // The step total must rise by at least 2, so a lap counted after a single step would fail.
    EXPECT_GT(board.totalStep, steps + 1) << "a lap takes more than a roll";
}

void SideModes::RunTheRoad(Vec2 ring) {
    const int from = World();
    traveller_.WalkTo(ring);
    // Read at the ring and not before the walk there, so only food gained on the road counts.
    const int food = User().food;
    game_.TapWhenReady("Travel");
    traveller_.Settle();
    // Cities are numbered along the road, so the next one is the id left behind plus one.
    EXPECT_EQ(World(), from + 1);
    EXPECT_TRUE(DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(from + 1).completeIntroMap);
    EXPECT_GT(User().food, food) << "the apples on the road";
}

void SideModes::FishOffThePier() {
    // Without a rod there is nothing to fish with, so the step stops here.
    ASSERT_GE(User().currentRodID, 0) << "the lent rod";
    WalkToArea(SpecialAreaType::Fishing);
    CatchFish(game_);
    EXPECT_EQ(User().fishingProgress, 1);
    game_.TapWhenReady("FishingRewardPopup/Battle");
    const int food = User().food;
    const int coins = User().coin;
    const int monsters = User().UnlockedMonstersCount();
    const BattleResult result = Fight(game_);
    ASSERT_TRUE(result == BattleResult::Caught || result == BattleResult::Released) << "the fish is beaten";
    const MonsterWinPanel& won = *BattleState::Screen().monsterWinPanel;
    // Copied while the battle's result panel is still up, because the battle is left before the
    // amounts are compared.
    const int pay[] = {won.foodCount, won.coinCount};
    LeaveBattle(game_);
    traveller_.Settle();
    const FishingAreaDataRuntime* spot = Areas().listFishingAreaDataRuntime.Find(
        [](const FishingAreaDataRuntime& fishing) { return fishing.worldID == World(); });
    // The search gives a pointer, null when this city has no fishing record, so it is checked
    // before use.
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->dataRuntime.winCount, 1);
    // A caught fish is the reward; one let go pays as any wild one.
    if (result == BattleResult::Caught) {
        EXPECT_EQ(User().UnlockedMonstersCount(), monsters + 1);
    } else {
        // Either amount may be 0, but not both.
        EXPECT_GT(pay[0] + pay[1], 0);
        EXPECT_GE(User().food, food + pay[0]);
        EXPECT_GE(User().coin, coins + pay[1]);
    }
}

void SideModes::DigUpTheRelic() {
    WalkToArea(SpecialAreaType::Digging);
    FindArtifact(game_);
    traveller_.Settle();
    // The finished lesson and the relic in the bag are separate records, and the dig has to leave
    // both.
    EXPECT_TRUE(Flags().doneTutDigging) << "the dig's lesson";
    EXPECT_TRUE(User().bag.CheckItemBag(ItemID::Artifact));
}

void SideModes::DuelInTheHall(Vec2 door) {
    traveller_.Use("Enter", door);
    AskTheDuelHost(game_);
    EXPECT_TRUE(Flags().pvpUnlocked);
    // Points and tickets are read after the talk with the host, whose gift would otherwise upset
    // the count of one ticket spent.
    const int points = User().characterInfo.rankPoint;
    const int tickets = pvp::TicketCount();
    EXPECT_GT(tickets, 0) << "the host's gift";
    EXPECT_EQ(PlayPvPMatch(game_), BattleResult::TrainerBeaten);
    EXPECT_GT(User().characterInfo.rankPoint, points);
    EXPECT_EQ(pvp::TicketCount(), tickets - 1);
    game_.TapWhenReady("PvPScreen/Back");
    traveller_.Settle();
    // Back out of the hall, so that the story can walk on through the town.
    traveller_.LeaveRoom();
}

}  // namespace wt::playtest

/*
 * Plays the board event by tapping through its screens and compares the saved progress with
 * amounts worked out separately in the tests. The fixture boots to the home screen; a test then
 * enters the board, often with a chosen stock of dice and coins, plays turns or raises reward
 * popups, and reads Progress() again. Position runs over 24 squares a round, so roundCount * 24 +
 * currentBlock is the distance walked, and a roll at multiplier 1 costs two dice. Several tests
 * leave, restart or lose focus in the middle of something, to hold that each payment arrives
 * exactly once.
 */
#include "playtest/plays/modes/board.h"

#include <gtest/gtest.h>

#include "engine/platform/clock.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/events/board/extras/milestones.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/panels/mission_panel.h"
#include "game/events/board/panels/shop_panel.h"
#include "game/events/board/scene/game_handler.h"
#include "game/ui/kit/controls.h"
#include "game/ui/kit/kit.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::board {
namespace {

using namespace playtest;

// The driver member is ready before the constructor body uses it. The ad and store answers are set
// ahead of the boot, for the tests that watch an ad or buy a pack.
struct BoardEvent : testing::Test {
    BoardEvent() {
        game.Device("ads", "pay");
        game.Device("store", "buy");
        BootToHome(game);
    }

    // Both lookups are made afresh on each call because tests leave and re-enter the board. They
    // dereference the instance, so they are only for use while the board is up.
    static MonopolyGameHandler& Board() { return *MonopolyGameHandler::Instance(); }
    static MonopolyGUI& Gui() { return *MonopolyGUI::Instance(); }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(BoardEvent, TheTutorialLeadsToTheShopAndEachDayBringsDiceOnce) {
    EnterBoard(game);
    game.TapWhenReady("TapToContinue");
    TakeBoardReward(game);
    EXPECT_EQ(Progress().monopolyDice, 100);
    // The four pointer taps use up 10 of the 100 welcome dice and must end on square 6.
    for (int pointer = 0; pointer < 4; ++pointer) TapBoardPointer(game);
    EXPECT_EQ(Progress().monopolyDice, 90);
    EXPECT_EQ(Progress().currentBlock, 6);
    game.TapWhenReady("MonopolyShopPanel/Back");
    game.Wait(2);
    game.TapWhenReady("MonopolyDicePackOfferIngame/Close");
    LeaveBoard(game);

    // Coming back on the same day must leave the dice exactly as they were. A day later at least
    // 100 more are there, the day count is 2 and the daily dice count starts from zero.
    const int dice = Progress().monopolyDice;
    EnterBoard(game);
    EXPECT_EQ(Progress().monopolyDice, dice);
    LeaveBoard(game);
    game.Skip(24 * 3600);
    EnterBoard(game);
    EXPECT_GE(Progress().monopolyDice, dice + 100);
    EXPECT_EQ(Progress().totalDayPlayMonopoly, 2);
    EXPECT_EQ(Progress().dailyMission.totalDiceUsedToday, 0);
}

TEST_F(BoardEvent, LeavingAtAnyMomentLosesNothingAndPaysNothingTwice) {
    EnterBoardWith(game, 2000, 5000);
    // The fixed seed repeats the same waits of 0 to 2.5 seconds in every run, so a failing turn
    // can be found again by its number.
    RandomStream whim(7);
    int coins = 5000, steps = 0, spent = 0;
    for (int turn = 0; turn < 100; ++turn) {
        game.TapWhenReady("Multiplier");
        game.TapWhenReady("Roll");
        game.Until([&] { return !game.CanTap("Roll"); }, "the roll");
        FinishBoardTurn(game);
        // Both totals run over all turns. The multiplier raises the price but not the walk: at 5,
        // a throw of 8 costs 10 dice and still moves 8 squares.
        steps += Board().diceValue;
        spent += 2 * Board().rollMultiplier;
        // The possible coin amounts are taken before leaving, while the board's squares can still
        // be asked. The round comes from the test's own count: 50 steps are round 2, square 2.
        const auto values =
            SquareValues(Board().rewardBlocks[Progress().currentBlock]->config, steps / 24, Board().rollMultiplier);
        game.Wait(whim.Range(0.0f, 2.5f));
        LeaveBoard(game);

        int milestoneCoins = 0, milestoneDice = 0;
        // A fresh record that holds only the item count passes every milestone from the first
        // again, so these sums cover the whole game so far and not just this turn.
        XmasEventDataRuntime replay;
        replay.monopolyItem = Progress().monopolyItem;
        for (const Reward& reward : PassCandyMilestones(replay, Tables().monopolyCandyRewardConfigs)) {
            (reward.type == RwdType::coin ? milestoneCoins : milestoneDice) += reward.value;
        }
        // The milestone coins are taken off in full each time, and coins grows only by what
        // squares paid. With 5340 coins held, 300 of them from milestones, and 5000 before, the
        // square paid 40.
        const int won = Progress().monopolyCoin - milestoneCoins - coins;
        EXPECT_TRUE(values.empty() ? won == 0 : std::ranges::count(values, won) > 0) << turn << ": " << won;
        coins += won;
        // Spending and milestone dice are both totals since the start, so one lost or doubled
        // payment shows in every later turn too.
        EXPECT_EQ(Progress().monopolyDice, 2000 - spent + milestoneDice);
        EXPECT_EQ(Progress().roundCount * 24 + Progress().currentBlock, steps);
        EnterBoard(game);
    }
}

// Five items reach a milestone of 10 dice while the shop covers the board. Eight more make 13 and
// bring 300 coins, although the board is left with no wait after the popup.
TEST_F(BoardEvent, MilestonesArePaidBehindTheShopAndOnLeaving) {
    EnterBoardWith(game, 0);
    Gui().ShowRwdPopup(RwdType::item, 5);
    game.Tap("MonopolyMainScreen/Shop");
    game.Wait(5);
    EXPECT_EQ(Progress().monopolyDice, 10);
    game.Tap("MonopolyShopPanel/Back");
    Gui().ShowRwdPopup(RwdType::item, 8);
    LeaveBoard(game);
    EXPECT_EQ(Progress().monopolyCoin, 300);
}

TEST_F(BoardEvent, TheEndOfAnAutoRunDoesNotUnlockTheNextRoll) {
    // Four dice are enough for two rolls, and totalStep counts rolls, not squares.
    EnterBoardWith(game, 4);
    game.TapWhenReady("Auto");
    game.Until([&] { return !Board().isAuto; }, "the dice to run out", 60);
    EXPECT_EQ(Progress().totalStep, 2);
    // Two dice pay for exactly one more roll. The check comes 2.5 seconds into that turn, when a
    // late unlock from the finished auto run would show as a Roll button that can be tapped.
    Progress().AddDice(2, 0);
    game.TapWhenReady("Roll");
    game.Wait(2.5f);
    EXPECT_EQ(Progress().totalStep, 3);
    EXPECT_FALSE(game.CanTap("Roll"));
    EXPECT_TRUE(game.Sees("Auto"));
}

TEST_F(BoardEvent, ClosingTheGameInMidTurnStillLandsAndPaysOnce) {
    EnterBoardWith(game, 100, 5000);
    // In the throw, early and late in the walk, and most likely on a card that was never picked.
    for (const float quitAfter : {0.5f, 3.6f, 5.2f, 12.0f, 12.0f, 12.0f}) {
        const int dice = Progress().monopolyDice, coins = Progress().monopolyCoin, items = Progress().monopolyItem;
        const int square = Progress().roundCount * 24 + Progress().currentBlock;
        game.TapWhenReady("Roll");
        game.Wait(quitAfter);
        game.Restart();
        game.Boot();
        CloseOffers(game);
        EnterBoard(game);

        // Distances are compared over whole rounds, so passing the start does no harm: from square
        // 22 to square 3 of the next round is 27 - 22 = 5. Two dice give 2 to 12, and 0 would mean
        // that the roll was lost.
        const int walked = Progress().roundCount * 24 + Progress().currentBlock - square;
        EXPECT_TRUE(walked >= 2 && walked <= 12) << quitAfter << ": " << walked;
        EXPECT_EQ(Progress().monopolyDice, dice - 2);
        // Here only this turn's milestones count, so what the old item count had earned is taken
        // off what the new one earns: 500 coins less 300 leaves 200.
        XmasEventDataRuntime before, after;
        before.monopolyItem = items;
        after.monopolyItem = Progress().monopolyItem;
        int milestoneCoins = 0;
        for (const Reward& reward : PassCandyMilestones(after, Tables().monopolyCandyRewardConfigs)) {
            if (reward.type == RwdType::coin) milestoneCoins += reward.value;
        }
        for (const Reward& reward : PassCandyMilestones(before, Tables().monopolyCandyRewardConfigs)) {
            if (reward.type == RwdType::coin) milestoneCoins -= reward.value;
        }
        const auto values =
            SquareValues(Board().rewardBlocks.at(Progress().currentBlock)->config, Progress().roundCount, 1);
        const int won = Progress().monopolyCoin - coins - milestoneCoins;
        EXPECT_TRUE(values.empty() ? won == 0 : std::ranges::count(values, won) > 0) << quitAfter << ": " << won;
    }

    // This time the game loses focus but is not closed, so the same board must carry on, with the
    // roll charged once.
    const int dice = Progress().monopolyDice;
    game.TapWhenReady("Roll");
    game.Wait(4);
    game.Focus(false);
    game.Focus(true);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("Roll")) << "a turn that was settled hands the board back";
    EXPECT_EQ(Progress().monopolyDice, dice - 2);
}

TEST_F(BoardEvent, AFocusChangeLeavesTheCardToThePlayerAndOnlyQuittingPicksOne) {
    EnterBoardWith(game, 200, 5000);
    // Rolls until a walk ends on cards, and gives what they may hold, once the coins from before have landed.
    const auto landOnCards = [&] {
        // Forty rolls cost at most 80 dice, so both searches together fit into the 200 the test
        // starts with.
        for (int turn = 0; turn < 40 && !game.CanTap("Card0"); ++turn) {
            game.TapWhenReady("Roll");
            // Without this wait the next one could end at once, on the Roll button that has not
            // locked yet.
            game.Until([&] { return !game.CanTap("Roll"); }, "the roll");
            game.Until([&] { return game.CanTap("Roll") || game.CanTap("Card0"); }, "the end of the walk", 15);
        }
        game.Wait(2);
        return SquareValues(Board().rewardBlocks.at(Progress().currentBlock)->config, Progress().roundCount, 1);
    };

    std::vector<int> values = landOnCards();
    // The search gives up after 40 turns, so the test stops here if no cards came up.
    ASSERT_TRUE(game.CanTap("Card0"));
    int coins = Progress().monopolyCoin;
    game.Focus(false);
    game.Focus(true);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("Card0")) << "the cards are still up";
    EXPECT_EQ(Progress().monopolyCoin, coins) << "nothing was picked";
    game.Tap("Card0");
    game.Gone("MonopolySelectCardPanel");
    game.Wait(2);
    // A count of exactly one asks that the amount is among the cards and that no two cards hold
    // the same.
    EXPECT_EQ(std::ranges::count(values, Progress().monopolyCoin - coins), 1) << Progress().monopolyCoin - coins;

    values = landOnCards();
    ASSERT_TRUE(game.CanTap("Card0"));
    coins = Progress().monopolyCoin;
    // The cards are still up and unpicked at this point. The payment is checked straight after the
    // boot, without entering the board again.
    game.Restart();
    game.Boot();
    EXPECT_EQ(std::ranges::count(values, Progress().monopolyCoin - coins), 1) << "a quit pays one as before";
}

TEST_F(BoardEvent, AStoppedAutoRunIsPaidForAndArrivingDiceUnlockAutoOnlyBetweenTurns) {
    EnterBoardWith(game, 0);
    EXPECT_FALSE(game.CanTap("Auto"));
    // Three dice unlock Auto. The run is stopped after its first roll, which still costs its two
    // and leaves one.
    Gui().ShowRwdPopup(RwdType::dice, 3);
    game.TapWhenReady("Auto");
    game.TapWhenReady("Stop");
    EXPECT_EQ(Progress().monopolyDice, 1);

    // These three arrive during that turn and make 1 + 3 = 4, enough for a roll, yet Auto has to
    // stay locked until the turn ends.
    Gui().ShowRwdPopup(RwdType::dice, 3);
    game.Wait(2.2f);
    EXPECT_EQ(Progress().monopolyDice, 4);
    EXPECT_FALSE(game.CanTap("Auto"));
    FinishBoardTurn(game);
    EXPECT_TRUE(game.CanTap("Multiplier"));
    EXPECT_EQ(Progress().totalStep, 1);
}

// The restart follows the popups with no wait. The 40 coins, and the 10 dice of the milestone that
// 5 items reach, must be there before the board is opened again.
TEST_F(BoardEvent, RewardsInTheAirSurviveClosingTheGame) {
    EnterBoardWith(game, 0);
    Gui().ShowRwdPopup(RwdType::coin, 40);
    Gui().ShowRwdPopup(RwdType::item, 5);
    game.Restart();
    game.Boot();
    EXPECT_EQ(Progress().monopolyCoin, 40);
    EXPECT_EQ(Progress().monopolyDice, 10);
}

TEST_F(BoardEvent, TheShopSellsOnceAndRestocksAtSeven) {
    EnterBoardWith(game, 0, 700);
    const int diamonds = DataManager::InstanceUserData().diamond;
    game.TapWhenReady("MonopolyMainScreen/Shop");
    game.Wait(1.2f);
    game.Tap("Slot1/Button");  // the price tag, where a player taps
    TakeBoardReward(game);
    EXPECT_FALSE(game.CanTap("Slot1"));
    game.Tap("Restock");
    EXPECT_EQ(Progress().monopolyCoin, 0);
    EXPECT_EQ(DataManager::InstanceUserData().diamond, diamonds + 10);

    const DateTime restock = Progress().dateTime.GetTimeComplete();
    EXPECT_EQ(restock.Hour(), 7);
    // Skipping by the time that is left works from whatever hour the test has reached. The wait
    // after it gives the open shop time to refill.
    game.Skip((restock - Clock::Now()).TotalSeconds());
    game.Wait(2.5f);
    EXPECT_TRUE(game.CanTap("Slot1"));
    EXPECT_EQ(Gui().shopPanel->shopCards[1]->price, 1000);
}

TEST_F(BoardEvent, MissionsPayAndTheSpecialOneRestsAfterFourClaims) {
    // Both counters are set before the board opens, high enough for all the claims below without a
    // single roll.
    Progress().totalDiceUsed = 500;
    Progress().dailyMission.totalDiceUsedToday = 20;
    EnterBoardWith(game, 0);
    game.TapWhenReady("Missions");
    for (const auto& [tab, claims] : {std::pair("Daily", 1), {"Special", 4}}) {
        game.TapWhenReady(tab);
        game.Wait(1);
        for (int i = 0; i < claims; ++i) {
            game.TapWhenReady("Claim");
            TakeBoardReward(game);
        }
        EXPECT_FALSE(game.Sees("Claim"));
    }
    EXPECT_EQ(Progress().monopolyDice, 20 + 22);
    EXPECT_EQ(Progress().monopolyCoin, 200 + 600 + 660);
}

// Under the special card stand its next steps, each as the card will ask and pay it once the claims before it are
// made, and those past the day's rest say so.
TEST_F(BoardEvent, TheSpecialTabShowsTheNextStepsAsTheCardWillShowThem) {
    Progress().totalDiceUsed = 1000;
    EnterBoardWith(game, 0);
    game.TapWhenReady("Missions");
    game.TapWhenReady("Special");
    game.Wait(1);
    const MonopolyMissionPanel& panel = *Gui().missionPanel;
    // Name, amount and icon are joined into one string, so that a row and the card can be compared
    // as a whole.
    const auto shown = [](const Ref<ui::Text>& name, const Ref<kit::ItemSlot>& slot) {
        return name->GetText() + " for " + slot->amount->GetText() + " " + slot->icon->sprite.Name();
    };
    const auto row = [&](int i) { return shown(panel.upcomingRows.at(i).name, panel.upcomingRows.at(i).slot); };
    const auto restingRows = [&] {
        return std::ranges::count_if(panel.upcomingRows, [](const auto& r) { return r.tomorrow->IsActive(); });
    };
    // Before each of the day's four claims: how many of the three rows lie past the rest.
    for (const int resting : {0, 1, 2, 3}) {
        SCOPED_TRACE(resting);
        // The rows stand for the claims after the card's own. With the card on the second of four
        // they are claims 3, 4 and 5, and one lies past the rest.
        EXPECT_EQ(restingRows(), resting);
        // Read before the claim, because claiming moves the steps up. On the last pass this row is
        // already resting, and the card must still show it afterwards.
        const std::string next = row(0);
        game.TapWhenReady("Claim");
        TakeBoardReward(game);
        EXPECT_EQ(shown(panel.specialCard->questNameTxt, panel.specialCard->rwdSlot), next);
    }
    EXPECT_FALSE(game.Sees("Claim"));
    EXPECT_EQ(restingRows(), 3);
}

TEST_F(BoardEvent, AnAdOrAPackRefillsTheDice) {
    EnterBoardWith(game, 0);
    game.TapWhenReady("Roll");
    game.TapWhenReady("MonopolyDiceOfferPanel/Free");
    game.TapWhenReady("WatchAd");
    TakeBoardReward(game);
    LeaveBoard(game);
    EXPECT_EQ(Progress().monopolyDice, 20);

    // The amount is added to what the player holds, so -20 takes away the ad's 20 dice and the
    // next roll finds none.
    EnterBoardWith(game, -20);
    game.TapWhenReady("Roll");
    game.TapWhenReady("Dice Pack");
    game.TapWhenReady("MonopolyDiceOfferPanel/Buy");
    TakeBoardReward(game);
    EXPECT_EQ(Progress().monopolyDice, 300);
    EXPECT_TRUE(game.CanTap("Auto"));

    game.TapWhenReady("Bundle");
    game.Wait(1);
    game.TapWhenReady("MonopolyDicePackOfferIngame/Buy");
    TakeBoardReward(game);
    // The first pack brought 300 dice and the bundle adds 800.
    EXPECT_EQ(Progress().monopolyDice, 1100);
    game.TapWhenReady("Refill");
    game.Until("MonopolyDiceOfferPanel");
}

TEST_F(BoardEvent, RollMilestonesAreClaimedOnce) {
    Progress().totalStep = 10;
    EnterBoardWith(game, 0);
    const int food = DataManager::InstanceUserData().food;
    // The popups are built straight into the GUI's first child, without the way a player would
    // take to them.
    Object& frame = Gui().Owner().Child(0);
    auto& list = kit::Make<MonopolyAchievementPopup>().BuildIn(frame).Get<MonopolyAchievementPopup>();
    list.Init(Tables().monopolyAchievementDatas);
    list.Show();
    game.Wait(1);
    game.Tap(list.monopolyAchievementTabs[0]->claimBtn->Owner());
    TakeBoardReward(game);
    EXPECT_FALSE(game.CanTap("Claim"));
    game.Tap("OK");

    auto& single = kit::Make<MonopolyRewardPopup>().BuildIn(frame).Get<MonopolyRewardPopup>();
    single.Init(100, 7, {});
    single.Show();
    game.TapWhenReady("MonopolyRewardPopup/Claim");
    // The food was read before either claim, so 107 is what the two popups pay together.
    EXPECT_EQ(DataManager::InstanceUserData().food, food + 107);
}

}  // namespace
}  // namespace wt::board

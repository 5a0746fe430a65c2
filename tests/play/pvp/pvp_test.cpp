/*
 * Plays PvP through the real screens and checks what each visit leaves in the player's data. The
 * fixture boots an all-unlocked profile to the home screen. The tests then tap named targets,
 * while tickets, points and diamonds are written straight into the shared user data to skip the
 * grind. Opening the PvP screen is the step that matters most: rank rewards, rank reports and
 * season resets are observed after it, so many tests go back and open it again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/pvp/hall/pvp_hall.h"
#include "game/modes/pvp/rules/season.h"
#include "game/modes/pvp/screen/leaderboard_panel.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/monsters/battle/state/battle_opponent.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/gui_manager.h"
#include "game/world/maps/indoor_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/screens/tours.h"
#include "support/service_spy.h"

namespace wt::playtest {
namespace {

constexpr double kDaySeconds = 24 * 60 * 60;

class PvPTest : public testing::Test {
protected:
    PvPTest() { BootToHome(game); }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    // Adds the difference, which is negative when the count has to drop: going from 10 tickets to
    // 2 adds -8.
    static void SetTickets(int count) { User().bag.AddItem(ItemID::PVP_Ticket, count - pvp::TicketCount()); }

    // Follows the chain of pointers without checks, so the world map has to exist by the time this
    // is called.
    static const FakePVPZoomController& Hall() {
        return *GameplayManager::Instance()->worldMapController->indoorMapController->fakePVPZoomController;
    }

    static void EnterHall() {
        // The load takes no argument and goes by this index, so it has to be set first.
        GameplayManager::Instance()->TargetRoomIndex = GameplayManager::kPvPHallRoom;
        GameplayManager::Instance()->LoadTargetRoomMap();
    }

    void Open() {
        game.TapWhenReady("HomeScreen/PvP");
        game.Until("PvPScreen");
    }

    // Must start on the PvP screen. The points change while it is closed, so that opening it finds
    // the new rank. They have to earn a reward not yet collected, because the popup is waited for.
    void ReopenWith(int points) {
        game.TapWhenReady("PvPScreen/Back");
        User().characterInfo.rankPoint = points;
        Open();
        game.TapWhenReady("CollectRewardPopup/Continue");
        game.Gone("CollectRewardPopup");
    }

    // Members are built before the constructor's body runs, so BootToHome already has a complete
    // driver, and each test gets a fresh one.
    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(PvPTest, AMatchCostsATicketAndAWinReachesTheFirstRank) {
    SetTickets(2);
    Open();
    game.TapWhenReady("PvPScreen/Battle");
    game.TapWhenReady("Cancel");
    // Long enough for a cancelled search to start a match if it were still running. The cancelled
    // try must cost nothing: of 2 tickets, the one played match leaves 1.
    game.Wait(5);
    ASSERT_TRUE(game.Sees("PvPScreen"));
    EXPECT_EQ(game.TextOf("OwnRow").substr(0, 4), "9999");

    game.TapWhenReady("PvPScreen/Battle");
    ASSERT_EQ(Fight(game), BattleResult::TrainerBeaten);
    // Read after the fight but before leaving it, so that the difference below is the reward for
    // the rank alone.
    const int diamonds = User().diamond;
    LeaveBattle(game);
    game.TapWhenReady("CollectRewardPopup/Continue");
    game.Wait(5);
    EXPECT_FALSE(game.Sees("MatchFindingPanel"));
    EXPECT_FALSE(BattleState::Current().npc);
    EXPECT_EQ(game.TextOf("PvPScreen/Tickets"), "1");
    EXPECT_EQ(User().diamond, diamonds + DataManager::GetRankData(Rank::BronzeIII).Reward);

    const int points = User().characterInfo.rankPoint;
    EXPECT_GE(points, 350);
    // The points must survive the restart, and the reward already taken must not be offered again.
    game.Restart();
    BootToHome(game);
    Open();
    EXPECT_EQ(User().characterInfo.rankPoint, points);
    EXPECT_FALSE(game.Sees("CollectRewardPopup"));
}

TEST_F(PvPTest, FiveTicketsADayAreForSaleAndTheClockResetsTicketsAndSeason) {
    SetTickets(0);
    // One short of the price of 10, so the purchase below must leave the count at 0. The offer
    // stays up for the ad that follows.
    User().diamond = 9;
    Open();
    game.TapWhenReady("PvPScreen/Battle");
    game.TapWhenReady("ByDiamonds");
    EXPECT_EQ(pvp::TicketCount(), 0);
    User().diamond = 100;
    game.Device("ads", "pay");
    game.TapWhenReady("ByAd");
    game.TapWhenReady("WatchAd");
    game.Until([] { return pvp::TicketCount() == 1; }, "the ad's ticket");
    // One ticket from the ad and four bought make the day's five. The four cost 40 of the 100
    // diamonds, and the button then goes away.
    for (int i = 0; i < 4; ++i) {
        game.TapWhenReady("BuyTicket");
        game.TapWhenReady("ByDiamonds");
    }
    EXPECT_EQ(pvp::TicketCount(), 5);
    EXPECT_EQ(User().diamond, 60);
    EXPECT_FALSE(game.Sees("BuyTicket"));

    ReopenWith(5000);
    // Above the daily 10, which shows that a new day sets the count and does not just top it up.
    SetTickets(13);
    game.Skip(kDaySeconds);
    // The screen stays open here, so the new day has to reach it without a reopening. Points
    // outlast the day.
    game.Wait(1.5f);
    EXPECT_EQ(game.TextOf("PvPScreen/Tickets"), "10");
    EXPECT_TRUE(game.Sees("BuyTicket"));
    EXPECT_EQ(User().characterInfo.rankPoint, 5000);

    // Eight days have now passed in all, which ends the season: the points and the count of
    // claimed rewards both go back to zero.
    game.Skip(7 * kDaySeconds);
    game.Restart();
    BootToHome(game);
    Open();
    EXPECT_EQ(User().characterInfo.rankPoint, 0);
    EXPECT_EQ(User().GetAmountHasClaimRwd(), 0);
}

TEST_F(PvPTest, ARankIsReportedOnceAndAnotherRankTableRestartsTheSeason) {
    const ServiceSpy spy;
    const int points = DataManager::GetRankData(Rank::GoldIII).Point;
    Open();
    ReopenWith(points);
    // Reopening with the same points must not report the rank a second time.
    game.TapWhenReady("PvPScreen/Back");
    Open();
    EXPECT_EQ(spy.Count("PVP_Rank_GoldIII"), 1);

    game.TapWhenReady("PvPScreen/Back");
    // Leaves the cached record of reached ranks with a length that no longer fits the rank table,
    // which the next opening takes as a new season.
    FirebaseManager::Instance()->firebaseCached.reachedRank.resize(3);
    // Any count other than 10 would do, so that the 10 below can only come from the reset.
    SetTickets(2);
    Open();
    EXPECT_EQ(User().characterInfo.rankPoint, 0);
    EXPECT_EQ(pvp::TicketCount(), 10);
    ReopenWith(points);
    EXPECT_EQ(spy.Count("PVP_Rank_GoldIII"), 2);
}

/// The texts of the board that lie under the player's pinned row.
std::vector<std::string> HiddenByOwnRow(const Driver& game) {
    Object* own = game.Find("OwnRow");
    Object* board = game.Find("Board");
    // Empty also when the row is not up, so a caller has to check that OwnRow is seen before
    // trusting an empty result.
    if (!own || !board) return {};
    const Area pin = own->Get<ui::Rect>().WorldArea();
    std::vector<std::string> hidden;
    for (const ui::VisibleItem& item : ui::VisibleItems()) {
        if (!item.isControl && item.object->IsInside(*board) && item.area.Overlaps(pin)) hidden.push_back(item.text);
    }
    return hidden;
}

TEST_F(PvPTest, ThePinnedRowGivesWayToThePlayersOwn) {
    Open();
    ReopenWith(27000);
    EXPECT_TRUE(game.Sees("OwnRow"));
    EXPECT_THAT(HiddenByOwnRow(game), testing::IsEmpty());
    ui::RecyclingList& list = *GuiManager::Instance()->pvPScreen->leaderBoardPanel->list;
    // Ranks count from 1 and list items from 0, so rank 1 is item 0.
    list.ScrollToItem(User().characterInfo.leaderBoardRank - 1);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("OwnRow"));
    EXPECT_NE(game.TextOf("Board").find("27000"), std::string::npos);
    // Scrolling the player's own row out of view must bring the pinned one back.
    list.ScrollToItem(0);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Sees("OwnRow"));
    EXPECT_THAT(HiddenByOwnRow(game), testing::IsEmpty());
}

TEST_F(PvPTest, TheHallFillsUpAndItsVisitorsLeaveAgain) {
    EnterHall();
    const FakePVPZoomController& hall = Hall();
    game.Until([&] { return hall.IsActiveAndEnabled(); }, "the hall");
    EXPECT_EQ(hall.Owner().ChildCount(), 3);
    // Tests false once the visitor is destroyed, which the wait below relies on.
    const Ref<Object> first = hall.Owner().Child(0);
    const std::string name = first->FindInChildren<FakeName>()->stringName->GetText();
    EXPECT_NE(std::ranges::find(FakePVPZoomController::names, name), FakePVPZoomController::names.end()) << name;
    game.Until([&] { return hall.countInARoom == 6; }, "a full hall");
    // The player stands in the doorway all the while.
    game.Until([&] { return !first; }, "a visitor to leave", 60);
    // Whoever arrives after a visitor has left must not push the hall past its six.
    EXPECT_LE(hall.Owner().ChildCount(), 6);
}

TEST_F(PvPTest, TheHostUnlocksPvPAndAMatchEndsBackInTheHall) {
    DataManager::InstanceOtherDataRuntime().pvpUnlocked = false;
    SetTickets(0);
    EnterHall();
    game.Wait(3);
    game.GoTo({0, 1.9f});
    game.TapWhenReady("Talk");
    game.TapWhenReady("CollectRewardPopup/Continue");
    EXPECT_EQ(game.TextOf("PvPScreen/Tickets"), "10");

    game.TapWhenReady("PvPScreen/Battle");
    // The result is not checked, since this test is about the way back to the hall.
    Fight(game);
    LeaveBattle(game);
    game.TapWhenReady("CollectRewardPopup/Continue");
    game.TapWhenReady("PvPScreen/Back");
    game.Wait(2);
    EXPECT_TRUE(Hall().IsActiveAndEnabled());
    // Walking must work again after the match, not just the hall be shown.
    EXPECT_TRUE(game.GoTo({0, -1}));
}

}  // namespace
}  // namespace wt::playtest

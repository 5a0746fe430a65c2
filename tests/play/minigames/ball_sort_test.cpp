/*
 * Plays the ball sorting minigame through the driver on a profile with everything unlocked. The
 * fixture boots a new game for each test, which then opens a level, taps tubes by index or has the
 * level solved, and reads the result from the board, the player's record, the prefs and the texts
 * on screen. The board is reached through a static instance, so a test opens the minigame before
 * it asks for the board. The last three tests measure areas on screen instead of play.
 */
#include "playtest/plays/minigames/ball_sort.h"

#include <gtest/gtest.h>

#include "engine/io/storage/prefs.h"
#include "engine/render/screen.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/minigames/ball_sort/screen/theme_manager.h"
#include "game/ui/theme.h"
#include "support/service_spy.h"

namespace wt::playtest {
namespace {

using namespace ballsort;

struct BallSort : testing::Test {
    // The member `game` is fully built before this body runs, although it is declared at the end
    // of the struct.
    BallSort() { game.Boot(); }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static BoardManager& Board() { return *BoardManager::INSTANCE; }

    // Two taps make a move: the first lifts a ball, the second names the tube to take it. If that
    // tube refuses, the second tap lifts its own ball instead, so a refused move still ends with a
    // ball in hand.
    void Move(int from, int to) {
        TapTube(game, from);
        TapTube(game, to);
    }

    // The device is told to pay before the button is tapped, so the ad finds its answer ready. The
    // second at the end gives the reward time to arrive before the caller compares amounts.
    void PayWithAd(std::string_view button) {
        game.Device("ads", "pay");
        game.TapWhenReady(button);
        game.TapWhenReady("WatchAd");
        game.Wait(1);
    }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(BallSort, TheLessonsPayOnceAndTheWorldComesBack) {
    OpenBallSort(game, 1);
    const int coins = User().coin;
    TapTube(game, 0);
    EXPECT_FALSE(Board().currentBall) << "the hand points at the other tube";
    for (const int level : {1, 2}) {
        EXPECT_FALSE(game.Sees("Undo"));
        SolveBallSort(game);
        game.TapWhenReady("Finish/Next");
        game.Until(fmt::format("\"LEVEL {}\"", level + 1));
        // `coins` was read before the first lesson, so the gain adds up: 10 after level 1 and 20
        // after level 2.
        EXPECT_EQ(User().coin, coins + 10 * level);
    }
    const ServiceSpy spy;
    game.Tap("SortGame/Like");
    EXPECT_EQ(spy.Count("showInAppReview"), 1);
    EXPECT_EQ(Prefs::GetInt("has_love"), 1);
    game.Tap("SortGame/Back");
    EXPECT_EQ(GameplayManager::Instance()->state, GameplayManager::GameState::BasicMovement);
    EXPECT_TRUE(game.GoTo({-0.6f, 15}));
    EXPECT_FALSE(game.Sees("Sort"));
    EXPECT_EQ(Prefs::GetInt("levelCompleted"), 2);
}

TEST_F(BallSort, LeavingJustAfterTheLastMoveKeepsTheWin) {
    OpenBallSort(game, 21);
    const int coins = User().coin;
    SolveBallSort(game);
    // Back is tapped with no wait after the last move, so the screen closes before its finish
    // window has been answered. The claim must still be there when the minigame is opened again.
    game.Tap("SortGame/Back");
    game.Wait(2);
    game.TapWhenReady("Sort");
    PayWithAd("Claim x3");
    // The purse is compared with its amount before the solve, so 36 is the whole gain: a second
    // payment on leaving would show here.
    EXPECT_EQ(User().coin, coins + 36);
    EXPECT_EQ(Prefs::GetInt("levelCompleted"), 21);
    EXPECT_EQ(Board().levelIndex, 22);
}

TEST_F(BallSort, RefusedMovesUndoAndCovers) {
    OpenBallSort(game, 5);
    // Each tube lists its balls from the bottom up, so both filled tubes have colour 0 on top, and
    // tube 1 has a covered ball of colour 1 in slot 2. Tubes 2 and 3 start empty.
    Board().processFromData({5, 2, 4, {{{1, 1, 1, 0}}, {{0, 0, 1, 0}}}});
    const std::string start = Board().toLevelString();
    const auto tubes = Board().listLo;
    // Nothing has been moved yet, so this tap must not use up one of the five undos.
    game.Tap("Undo");
    EXPECT_EQ(game.TextOf("Undo/Chip"), "5");

    Move(0, 1);
    EXPECT_EQ(Board().currentBall, tubes[1]->topBall()) << "a full tube refuses, and gives its own ball";
    EXPECT_TRUE(tubes[1]->getBall(2)->isHide);
    // The ball lifted by the refused move goes into the empty tube, and slot 2, now on top, loses
    // its cover.
    TapTube(game, 2);
    EXPECT_FALSE(tubes[1]->getBall(2)->isHide);
    Move(1, 2);
    EXPECT_EQ(tubes[2]->ballCount(), 1) << "another colour is refused";

    // This tap leaves a ball in hand, so that one undo has to put it down and also take back the
    // move into tube 2.
    TapTube(game, 1);
    game.Tap("Undo");
    EXPECT_FALSE(Board().currentBall);
    EXPECT_EQ(Board().toLevelString(), start);
    game.Wait(1);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_LT(glm::distance(tubes[1]->getBall(slot)->Owner().Position(), tubes[1]->ballPosition(slot)), 0.1f);
    }

    // One undo is already spent, so four more use up the five, and the chip then offers five for
    // an ad.
    for (int left = 4; left > 0; --left) {
        Move(0, 3);
        game.Tap("Undo");
    }
    EXPECT_EQ(game.TextOf("Undo/Chip"), "+5");
    ServiceSpy spy;
    PayWithAd("Undo");
    EXPECT_EQ(game.TextOf("Undo/Chip"), "5");
    EXPECT_EQ(spy.Last("Sort_Back"), R"({"LevelSort":"05"})");
}

TEST_F(BallSort, AnAddedTubeGrowsAndSurvivesARestartOfTheLevel) {
    OpenBallSort(game, 6);
    ASSERT_EQ(Board().listLo.size(), 7u);
    for (int height = 1; height <= 4; ++height) {
        PayWithAd("Play/Add");
        // The restart comes after each ad, so the tube's new height has to outlast it. Later ads
        // raise the same tube from 1 to 4 and add no ninth one.
        game.TapWhenReady("Restart");
        ASSERT_EQ(Board().listLo.size(), 8u);
        EXPECT_EQ(Board().listLo.back()->maxHeight, height);
    }
    EXPECT_FALSE(game.CanTap("Play/Add"));
    // The added tube belongs to its level: the next one starts with its own seven.
    Board().nextLevel();
    EXPECT_EQ(Board().listLo.size(), 7u);
}

TEST_F(BallSort, AChallengePaysBesideItsLevelAndAGiftTubeIsKept) {
    OpenBallSort(game, 5);
    const int diamonds = User().diamond;
    SolveBallSort(game);
    game.TapWhenReady("Finish/Challenge");
    game.Until("SpecialChoose/Play");
    EXPECT_FALSE(game.Sees("FlyUps")) << "the choice opened over diamonds still flying to the purse";
    game.Tap("SpecialChoose/Play");
    EXPECT_EQ(Board().maxHeight, 5);
    SolveBallSort(game);
    PayWithAd("New tube");
    game.TapWhenReady("Use now");
    // The challenge was played after level 5 and yet level 6 follows, so it does not count as a
    // level.
    game.Until("\"LEVEL 6\"");
    EXPECT_EQ(User().diamond, diamonds + 10);

    // Opening the minigame again shows that the gift tube was stored and not just put on the open
    // board.
    OpenBallSort(game, 6);
    EXPECT_EQ(Board().currentTubeImage.id, "Bamboo");
    game.Tap("Themes");
    game.TapWhenReady("ThemeManager/Tubes");
    game.TapWhenReady("ScrollViewTube/DF/Button");
    EXPECT_EQ(Board().currentTubeImage.id, "DF");
    EXPECT_FALSE(game.CanTap("Candy/Button"));
}

TEST_F(BallSort, ALockedBallThemeIsBoughtWithThePanelsOwnGold) {
    OpenBallSort(game, 3);
    // 299 is one short of the price. With 310 the purchase leaves 10, so the price is 300, taken
    // from the pref `gold` and not from the player's coins.
    Prefs::SetInt("gold", 299);
    game.Tap("Themes");
    game.TapWhenReady("ThemeManager/Buy");
    EXPECT_FALSE(game.Sees("RewardClaim"));
    Prefs::SetInt("gold", 310);
    game.TapWhenReady("ThemeManager/Buy");
    game.TapWhenReady("Use now");
    // Of two locked themes the last is kept back, so the first comes.
    EXPECT_EQ(Board().currentBallTheme.id, "Youths");
    EXPECT_EQ(Prefs::GetInt("gold"), 10);
    EXPECT_EQ(Board().levelIndex, 3);
}

// A tab of a few themes ends its panel under their last row, rather than over an empty half.
TEST_F(BallSort, TheThemePanelEndsUnderItsLastRow) {
    OpenBallSort(game, 3);
    game.Tap("Themes");
    const std::pair<const char*, const char*> tabs[] = {
        {"Balls", "ScrollViewBall"}, {"Tubes", "ScrollViewTube"}, {"Background", "ScrollViewBG"}};
    for (const auto& [tab, list] : tabs) {
        SCOPED_TRACE(tab);
        game.TapWhenReady(fmt::format("ThemeManager/{}", tab));
        game.Wait(0.2f);
        Object& view = *game.Find(fmt::format("ThemeManager/{}", list));
        const Area panel = view.Parent()->Get<ui::Rect>().WorldArea();
        const Area last = view.FindDeep("Content")->Children().back()->Get<ui::Rect>().WorldArea();
        // Heights grow upwards, so `min.y` is a lower edge. The last row may not hang below the
        // panel, and the gap under it must be less than a quarter of the row's height: under 50
        // for a row of 200.
        EXPECT_GE(last.min.y, panel.min.y);
        EXPECT_LT(last.min.y - panel.min.y, (last.max.y - last.min.y) / 4);
    }
}

// In a squat window the tallest tab of themes shrinks its list, so that the window's ribbon keeps the screen's margin
// and the window leaves the screen's own buttons and counters clear above it.
TEST_F(BallSort, TheThemeWindowsRibbonKeepsClearOfTheScreensTop) {
    Screen::SetWindowSize({720, 960});
    OpenBallSort(game, 3);
    game.Tap("Themes");
    game.TapWhenReady("ThemeManager/Tubes");
    game.Wait(0.3f);
    const Area ribbon = game.Find("ThemeManager")->FindDeep("Ribbon")->Get<ui::Rect>().WorldArea();
    // The margin is in design units, so it is scaled before it is taken from the screen's top
    // edge.
    EXPECT_LE(ribbon.max.y, ui::ScreenArea().max.y - theme::kMargin * ui::DesignScale());
}

// The window that ends a level keeps its ribbon well under the level's own, which would read as a second title stacked
// on it, also in a squat window.
TEST_F(BallSort, TheFinishWindowsRibbonStandsApartFromTheLevelsRibbon) {
    Screen::SetWindowSize({720, 960});
    OpenBallSort(game, 10);
    SolveBallSort(game);
    game.Until("Finish/Next");
    game.Wait(0.5f);
    const Area finish = game.Find("Finish")->FindDeep("Ribbon")->Get<ui::Rect>().WorldArea();
    const Area level = game.Find("SortGame/Level")->Get<ui::Rect>().WorldArea();
    // The gap runs from the lower edge of the level's ribbon down to the top of the finish
    // window's. An overlap makes it negative, so it fails too.
    EXPECT_GE(level.min.y - finish.max.y, 40 * ui::DesignScale());
}

}  // namespace
}  // namespace wt::playtest

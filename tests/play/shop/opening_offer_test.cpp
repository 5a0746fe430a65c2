#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_ui.h"
#include "playtest/plays/story/story.h"

namespace wt::playtest {
namespace {

constexpr int kPosy = 7;  // Not yet beaten in this profile.

bool InALesson() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->tut->IsActive();
}

bool InBattle() {
    return GameplayManager::Instance()->state == GameplayManager::GameState::Battle;
}

// Past the offers' point in the story, the start's offers wait for a calm moment on the home screen: a player who
// walks off at once into a challenge has the battle and the trainer's line first, and the sheet comes once after.
TEST(OpeningOffer, WaitsForTheWalkTheChallengeTheBattleAndTheLineAndComesOnceAfter) {
    Driver game{{.profile = "first-badge"}};
    game.Boot();
    game.TapIfReady("Carousel/Close");
    DataManager::InstanceTransformDataRuntime() = {.worldPos = {-15.8f, 0, -8}, .currentWorldID = 0};
    GameplayManager::Instance()->StopTrackingPosition();
    game.Restart();

    std::vector<std::string> overTheStory;
    game.EachFrame([&] {
        if (!game.Sees("Carousel")) return;
        if (InBattle()) overTheStory.push_back("a battle");
        if (Speaking()) overTheStory.push_back("a line");
        if (InALesson()) overTheStory.push_back("a lesson");
    });
    game.Until([&] { return game.CanTap("Joystick"); }, "the home screen");
    Challenge(game, kPosy);
    EXPECT_FALSE(game.Sees("Carousel"));
    SettleBattle(game, true);
    HearOut(game);
    game.Until("Carousel", 10);
    EXPECT_TRUE(overTheStory.empty()) << "the offers came over " << overTheStory.front();
    EXPECT_TRUE(GameplayManager::Instance()->isStartGame);

    game.TapWhenReady("Carousel/Close");
    game.Wait(5);
    EXPECT_FALSE(game.Sees("Carousel")) << "once a start";
}

// A lesson that a story line brings as it ends, such as the bike's once Wally's words come back after a quit on his
// gift, comes first: the offers never open over the button its hand rings, not even in the moment before the pointer.
TEST(OpeningOffer, NeverOpensOverALessonThatComesAsTheHomeScreenCalms) {
    Driver game{{.profile = "first-badge"}};
    game.Boot();
    game.TapIfReady("Carousel/Close");
    GameplayManager::Instance()->StopTrackingPosition();
    game.Restart();

    int framesOverTheLesson = 0;
    game.EachFrame([&] {
        if (game.Sees("Carousel") && InALesson()) ++framesOverTheLesson;
    });
    game.Until([&] { return game.CanTap("Joystick"); }, "the home screen");
    DataManager::InstanceOtherDataRuntime().bikeLessonDue = true;
    GuiManager::Instance()->homeScreen->ResumeDueLessons();
    game.Until(InALesson, "the bike lesson's pointer");
    game.Wait(5);
    EXPECT_EQ(framesOverTheLesson, 0) << "the offers lay over the bike lesson";
}
}  // namespace
}  // namespace wt::playtest

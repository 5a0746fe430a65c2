// The home screen while someone or something stands beside the player, and while a lesson points at its buttons.

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_ui.h"
#include "playtest/plays/modes/tower.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

namespace {

constexpr float kSettleSeconds = 1.2f;

/// Where the player walks up to someone or something: from `from` to `to`, points (x, z) of a city, or of a room
/// that the player enters from `from`.
struct Meeting {
    const char* name;
    int world;
    Vec2 from;
    Vec2 to;
    int room = -1;
};

/// People who stand by the sides of the screen as the player meets them, pick-ups by the paths' edges, and names far
/// up the screen that reach the top bar.
constexpr Meeting kMeetings[] = {
    {"doctor", 0, {-1, -8}, {-2.2f, -13.5f}},
    {"granny-left", 0, {-11.4f, 8.2f}, {-9.6f, 8.2f}},
    {"granny-right", 0, {-3.4f, 8.2f}, {-5.2f, 8.2f}},
    {"granny-far", 0, {-7.4f, -1.6f}, {-7.4f, -1}},
    {"ball", 0, {-4, 0}, {-5.8f, 0}},
    // Into a wild monster from behind it, whose signs would stand over the player's head.
    {"wild", 0, {-6.8f, 1.1f}, {-5.6f, 1}},
    {"trainer-far", 0, {0, -14}, {0, -12.6f}},
    // Up the lane from the west bridge, where the signpost to Tilly stands behind the left column.
    {"sign-left", 0, {-13.5f, -3.5f}, {-13.5f, -2}},
    {"digger", 1, {-12.6f, -5.4f}, {-14.8f, -5.4f}},
    {"chest", 1, {-14.4f, 5.2f}, {-14.4f, 6}},
    // Indoors, by the side walls, where the room's own framing holds the camera back.
    {"home-ball", 0, {0, 0}, {1.2f, -0.9f}, 0},
    {"baker-pet", 0, {0, 0}, {1, -0.4f}, 2},
    {"potter-chest", 1, {0, 0}, {-0.9f, -0.9f}, 11},
    // Up to the gym's coach from his north side, where his Talk button over his head would lie on the player.
    {"coach-north", 0, {0, 0}, {1.6f, -3.6f}, 5},
};

void Meet(Driver& game, const Look& look, const Meeting& meeting) {
    StartAt(game, meeting.world, meeting.from);
    if (meeting.room >= 0) EnterRoom(game, meeting.room);
    game.GoTo(meeting.to);
    game.Wait(kSettleSeconds);
    look(meeting.name);
}

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

}  // namespace

void TourAtHand(Driver& game, const Look& look) {
    game.Boot();
    for (const Meeting& meeting : kMeetings) Meet(game, look, meeting);

    // Down the farm path to Farmer Bram, who challenges the player from below her on the screen, where words over his
    // head would lie on her.
    StartAt(game, 0, {-12.4f, -12});
    game.GoTo({-12.4f, -15.4f});
    game.Until(
        [&] {
            if (!game.Sees("BarkUI/Skip")) game.Stick({0, -1}, 0.25f);
            return game.Sees("BarkUI/Skip");
        },
        "Farmer Bram's challenge");
    LookAfter(game, look, kSettleSeconds, "challenge-from-north");

    // The doctor hands over the map where he stands, and the lesson that sends the player into the bag begins there.
    StartAt(game, 0, {0, -19});
    game.GoTo({-0.6f, -14.6f});
    Flags().tutMap = true;
    GuiManager::Instance()->homeScreen->ShowMapTut();
    game.Until(
        [&] {
            game.TapIfReady("CollectRewardPopup/Continue");
            return game.Sees("TutUI/Hint");
        },
        "the lesson");
    LookAfter(game, look, kSettleSeconds, "map-lesson");
}

// Walking toward the camera to meet someone, a few steps short of them: the view looks past the player to them; and
// face to face with them, from their north side.
void TourMeetings(Driver& game, const Look& look) {
    constexpr Meeting kAhead[] = {
        {"milo-south", 0, {14, 4}, {14, -1.4f}},
        {"bram-south", 0, {-12.4f, -11}, {-12.4f, -15.4f}},
        // Met from their north side, where they and their Talk button stood over the player.
        {"jasmine-north", 0, {0, 0.6f}, {0, -0.9f}},
        {"ryan-door", 0, {14, 23.5f}, {14, 21.9f}},
        {"mathew-north", 0, {0, -19.5f}, {0, -21.4f}},
    };
    game.Boot();
    for (const Meeting& meeting : kAhead) Meet(game, look, meeting);
}

// Beaten, Ryan strolls the gym's plaza and offers talk, among a talker, a pick-up and a wild monster, with every button
// of the columns there.
void TourPlaza(Driver& game, const Look& look) {
    game.Boot();
    Meet(game, look, {"ryan", 0, {14, 18.6f}, {15.6f, 20.6f}});
}

void TourHomeLessons(Driver& game, const Look& look) {
    BootToHome(game);
    GuiManager& gui = *GuiManager::Instance();
    HomeScreen& home = *gui.homeScreen;

    // The apples are picked, and the upgrade is still to try.
    Flags().tutFood = false;
    Flags().tutUpgrade = true;
    home.CheckUpgradeFood();
    LookAfter(game, look, kSettleSeconds, "upgrade");
    // The lesson goes on in the upgrade screen: one feed, then a line that says where to go next.
    game.Tap(gui.tut->focus->Owner());
    LookAfter(game, look, kSettleSeconds + 1, "feed");
    game.Tap(gui.tut->focus->Owner());
    game.Until("TroughNote");
    LookAfter(game, look, kSettleSeconds, "fed");
    game.TapWhenReady("UpgradeScreen/Back");
    game.Until("MainPanel");
    gui.tut->Hide();
    home.JoystickOn();

    gui.tut->Show(home.towerBtn, {}, "Unlock more new towers!", 0.85f);
    LookAfter(game, look, kSettleSeconds, "tower");
    gui.tut->Hide();

    // The towers' own lesson, from the choice of a tower to the picker's Ready, with the monsters it asks for.
    OpenTowerFloor(game, TowerType::Leaf, 1, {{10, 11}, {0, 9}, {15, 9}});
    game.Tap("FloorView/Back");
    game.TapWhenReady("Selection/Back");
    Flags().tutTowerDone = false;
    Flags().indexTutTowerDone = 0;
    game.TapWhenReady("HomeScreen/Tower");
    constexpr int kTowerLessonSteps = 6;
    for (int step = 0; step < kTowerLessonSteps; ++step) {
        LookAfter(game, look, kSettleSeconds, fmt::format("tower-lesson-{}", step).c_str());
        game.Tap(gui.tut->focus->Owner());
    }
}

}  // namespace wt::playtest

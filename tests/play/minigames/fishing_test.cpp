/*
 * Plays the fishing minigame through its own buttons and checks the game state, the saved progress
 * and what the screen shows. The fixture boots one game per test and puts the player at a spot in
 * world 1 with a rod and no progress, so the order of its tests does not matter. The view test
 * makes its own driver instead, because the window size is part of the options a driver is built
 * from.
 */
#include "playtest/plays/minigames/fishing.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/scene/scenes.h"
#include "engine/ui/system/shown.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/fishing/fishing_mini_game.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

using GameState = GameplayManager::GameState;

class Fishing : public testing::Test {
protected:
    Fishing() {
        game.Boot();
        StartAt(game, 1, {4, -30.6f});
        // The user data is written after the start, so the tests don't depend on the rod, vehicle
        // or progress in the profile. In both id fields -1 stands for none.
        User().currentRodID = EquipmentID::FishingRod;
        User().currentVehicleID = -1;
        User().fishingProgress = 0;
    }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static GameState State() { return GameplayManager::Instance()->state; }

    // As a member it is built before the constructor's body runs, so Boot can be called there.
    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(Fishing, NeedsARod) {
    User().currentRodID = -1;
    game.TapWhenReady("Actions/Fish");
    game.Until("\"You don't have a fishing rod!\"");
    EXPECT_NE(State(), GameState::Fishing);
}

TEST_F(Fishing, ACatchOpensTheGateAndCanBeLetGoOrFought) {
    CatchFish(game);
    EXPECT_EQ(User().fishingProgress, 1);
    // The level on screen is one above the number passed for the name: 6 is shown as LV.7, and 7
    // below as LV.8.
    EXPECT_TRUE(game.Sees("\"" + DataManager::GetMonsterName(20, 6) + " LV.7\""));
    game.TapWhenReady("Let go");
    EXPECT_EQ(State(), GameState::BasicMovement);

    CatchFish(game);
    EXPECT_TRUE(game.Sees("\"" + DataManager::GetMonsterName(15, 7) + " LV.8\"")) << "the spot's next monster";
    game.TapWhenReady("FishingRewardPopup/Battle");
    Fight(game);
    LeaveBattle(game);
    // Waits for the fishing button to return before the state is read, since leaving a battle ends
    // back at the spot.
    game.Until("Actions/Fish");
    EXPECT_EQ(State(), GameState::BasicMovement);
}

TEST_F(Fishing, AFishLeftAloneAfterThePullGetsAway) {
    game.TapWhenReady("Actions/Fish");
    ReelIn(game, 20);
    FishEvasion& fish = *Scenes::Find<FishEvasion>();
    // Sets the fish's lower bound and its present goal both to its upper bound, which leaves it no
    // room to move down.
    fish.maxDown = fish.currentDestination.y = fish.maxUp;
    game.Until([] { return State() == GameState::BasicMovement; }, "the loss");
    EXPECT_EQ(User().fishingProgress, 0);
    // Another catch after the loss shows that the spot can still be fished.
    CatchFish(game);
}

// A taller or wider window shows more of the shore before the angler, and someone who stands there, nearer the camera,
// shows whole or not at all: not as a head that rises from the screen's foot. Those far off at its top may be cut, as
// the world goes on beyond it.
class FishingView : public testing::TestWithParam<IVec2> {};

TEST_P(FishingView, ShowsNoOneRisingFromTheScreensFoot) {
    struct Spot {
        int world;
        Vec2 at;
    };
    constexpr Spot kSpots[] = {{1, {4, -30.6f}}, {1, {7.6f, -6.5f}}, {2, {14, -10}}};
    DriverOptions options{.profile = "all-unlocked"};
    options.game.size = GetParam();
    Driver game(options);
    game.Boot();
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(fmt::format("world {} at {},{}", spot.world, spot.at.x, spot.at.y));
        StartAt(game, spot.world, spot.at);
        DataManager::InstanceUserData().currentRodID = EquipmentID::FishingRod;
        game.TapWhenReady("Actions/Fish");
        game.Wait(3);
        const Area screen{Vec2(0), Vec2(Screen::Size())};
        for (NpcController* npc : Scenes::FindAll<NpcController>()) {
            if (!npc->IsActiveAndEnabled() || !npc->character) continue;
            const Area body = ScreenBoxOf(*Camera::Main(), npc->character->Owner());
            // Screen y counts up from the foot. A box from -80 to -5 lies wholly below the screen
            // and is skipped, one from 12 up passes, and one from -30 to 50 fails with 50 pixels
            // showing. People beyond the left or right edge are skipped too, as nobody sees them
            // cut.
            if (body.IsEmpty() || body.max.y <= 0 || body.min.x >= screen.max.x || body.max.x <= 0) continue;
            EXPECT_GE(body.min.y, 0) << npc->data.name << " is cut by the screen's foot, " << body.max.y
                                     << " pixels of them showing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FishingView, testing::Values(IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wt::playtest

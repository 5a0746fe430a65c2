#include "playtest/plays/minigames/fishing.h"

#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/fishing/fishing_mini_game.h"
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
        User().currentRodID = EquipmentID::FishingRod;
        User().currentVehicleID = -1;
        User().fishingProgress = 0;
    }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static GameState State() { return GameplayManager::Instance()->state; }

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
    EXPECT_TRUE(game.Sees("\"" + DataManager::GetMonsterName(20, 6) + " LV.7\""));
    game.TapWhenReady("Let go");
    EXPECT_EQ(State(), GameState::BasicMovement);

    CatchFish(game);
    EXPECT_TRUE(game.Sees("\"" + DataManager::GetMonsterName(15, 7) + " LV.8\"")) << "the spot's next monster";
    game.TapWhenReady("FishingRewardPopup/Battle");
    Fight(game);
    LeaveBattle(game);
    game.Until("Actions/Fish");
    EXPECT_EQ(State(), GameState::BasicMovement);
}

TEST_F(Fishing, AFishLeftAloneAfterThePullGetsAway) {
    game.TapWhenReady("Actions/Fish");
    ReelIn(game, 20);
    FishEvasion& fish = *Scenes::Find<FishEvasion>();
    fish.maxDown = fish.currentDestination.y = fish.maxUp;
    game.Until([] { return State() == GameState::BasicMovement; }, "the loss");
    EXPECT_EQ(User().fishingProgress, 0);
    CatchFish(game);
}

}  // namespace
}  // namespace wt::playtest

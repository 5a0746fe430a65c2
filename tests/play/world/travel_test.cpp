#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/world/areas/fast_travel.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/player/player_controller.h"
#include "game/world/player/ride_states.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

class Travel : public testing::Test {
protected:
    Travel() { game.Boot(); }

    static Vec3 PlayerPosition() { return GameplayManager::Instance()->player->Owner().Position(); }
    static MonsterController& Follower() { return *GameplayManager::Instance()->monster; }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(Travel, EveryDoorLeadsIntoItsRoomAndBackOut) {
    for (int world = 0; world < 3; ++world) {
        const MapLayoutDataConfig city = ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(world, StarterID::Fire));
        StartAt(game, world, {city.startPos.x, city.startPos.z});
        for (const SpecialAreaDataConfig& door : city.specialAreaDatas) {
            if (door.specialArenaType != SpecialAreaType::MoveIndoor) continue;
            SCOPED_TRACE(door.value1);
            GameplayManager::Instance()->player->SetPosition(door.localPosition);
            game.TapWhenReady("HomeScreen/Enter");
            game.Until("HomeScreen/Exit");
            EXPECT_EQ(DataManager::InstanceTransformDataRuntime().currentIndoorID, door.value1);
            game.TapWhenReady("HomeScreen/Exit");
            game.Until([&] { return game.CanTap("HomeScreen/Enter"); }, "the street");
            EXPECT_LT(glm::distance(PlayerPosition(), door.localPosition), 0.3f);
        }
    }
}

TEST_F(Travel, FastTravelNeedsAPlaceAndTakesTheFollowerAlong) {
    Ref<Extras::FastTravelScreen> screen;
    GuiManager& gui = *GuiManager::Instance();
    gui.HideAllScreen();
    kit::Make<Extras::FastTravelScreen>().Hidden().Into(screen).BuildIn(*gui.homeScreen->Owner().Parent());
    screen->SetActive(true);
    EXPECT_FALSE(game.Sees("FastTravelScreen/Go"));

    const Vec3 place{0, 0, -27};
    screen->SelectPlace(GameplayManager::Instance()->Owner().AddChild("Place", place));
    game.TapWhenReady("FastTravelScreen/Go");
    game.Until("HomeScreen");
    EXPECT_LT(glm::distance(Follower().Owner().Position(), place), 0.1f);
    screen->SetActive(false);
    game.Stick({0, 1}, 0.3f);
    EXPECT_NEAR(PlayerPosition().z, place.z + 0.7f, 0.3f);
}

TEST_F(Travel, BehindALoneRiderTheFollowerRestsAtTheVehiclesOwnDistance) {
    struct Rider final : IBicycle, IScooter {
        void UpdateInput(Vec3) override {}
        void StartBicycleMovement() override { ++rides; }
        void StartScooterMovement() override { ++rides; }
        int rides = 0;
    } rider;
    const auto headingIn = [](IState&& state) {
        state.OnBegin();
        state.OnUpdate();
        return Follower().inputDirection;
    };
    Follower().SetPosition(PlayerPosition() - kRight);
    EXPECT_GT(headingIn(BicycleState(rider)).x, 0.99f);
    EXPECT_EQ(headingIn(ScooterState(rider)), kZero);
    EXPECT_EQ(rider.rides, 2);
}

}  // namespace
}  // namespace wt::playtest

#include <gtest/gtest.h>

#include "engine/render/view/camera.h"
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

/// Walks into every room of a city by its door, does `inside` there, and comes back out onto the door.
void VisitEveryRoom(Driver& game, int world, const std::function<void(const SpecialAreaDataConfig& door)>& inside) {
    const MapLayoutDataConfig city = ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(world, StarterID::Fire));
    StartAt(game, world, {city.startPos.x, city.startPos.z});
    PlayerController& player = *GameplayManager::Instance()->player;  // The start has replaced it.
    for (const SpecialAreaDataConfig& door : city.specialAreaDatas) {
        if (door.specialArenaType != SpecialAreaType::MoveIndoor) continue;
        SCOPED_TRACE(door.value1);
        player.SetPosition(door.localPosition);
        game.TapWhenReady("HomeScreen/Enter");
        game.Until("HomeScreen/Exit");
        const Vec3 arrival = player.Owner().Position();
        inside(door);
        player.SetPosition(arrival);
        game.TapWhenReady("HomeScreen/Exit");
        game.Until([&] { return game.CanTap("HomeScreen/Enter"); }, "the street");
        EXPECT_LT(glm::distance(player.Owner().Position(), door.localPosition), 0.3f);
    }
}

TEST_F(Travel, EveryDoorLeadsIntoItsRoomAndBackOut) {
    for (int world = 0; world < 3; ++world) {
        VisitEveryRoom(game, world, [](const SpecialAreaDataConfig& door) {
            EXPECT_EQ(DataManager::InstanceTransformDataRuntime().currentIndoorID, door.value1);
        });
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

/// The inside of the room on show, from its middle to a side wall's face.
float RoomHalfWidth() {
    const int room = DataManager::InstanceTransformDataRuntime().currentIndoorID;
    const std::string& key =
        ReadIndoorLayout(WorldTextAssetDataSO::Get().indoorLayoutTextAssets.at(room)).indoorLayoutGameObjectData.key;
    const auto& rooms = MapCatalogue().rooms;
    return std::ranges::find(rooms, key, &RoomData::key)->size.x / 2;
}

class RoomView : public testing::TestWithParam<IVec2> {};

// Beyond the side walls lies only the yard. Walking up to a wall, the frame keeps to the room, as far as the player
// can still be seen between the home screen's button columns.
TEST_P(RoomView, BesideASideWallTheFrameKeepsToTheRoomAndThePlayerToTheMiddle) {
    // Of the screen's width, beyond a wall's inner face at the player's depth: the wall and its footing, and as much
    // of the yard as keeps the player within 0.55 of the frame's half width from its middle, however wide the room
    // camera has opened to take in whoever stands at hand.
    constexpr float kMostOutside = (1 - 0.55f) / 2;
    constexpr float kPlayerSpan = 0.3f;  // From the middle of the screen, as a share of its width.
    DriverOptions options{.profile = "all-unlocked"};
    options.game.size = GetParam();
    Driver game(options);
    game.Boot();
    VisitEveryRoom(game, 0, [&](const SpecialAreaDataConfig&) {
        game.Wait(1);
        const float wall = RoomHalfWidth();
        for (const float side : {-1.0f, 1.0f}) {
            game.Stick({side, 0}, 3);
            game.Wait(1.5f);
            const Camera& eye = *Camera::Main();
            const float width = static_cast<float>(eye.PixelSize().x);
            const Vec3 player = GameplayManager::Instance()->player->Owner().Position();
            const float wallX = eye.WorldToScreen({side * wall, player.y, player.z}).x / width;
            EXPECT_LE(side > 0 ? 1 - wallX : wallX, kMostOutside) << "beyond the wall on the " << side << " side";
            EXPECT_NEAR(eye.WorldToScreen(player).x / width, 0.5f, kPlayerSpan);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, RoomView, testing::Values(IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wt::playtest

// The game's spine: the boot screen, doors, the reset and the scenes that lie over the world.

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "game/core/boot/loading_manager.h"
#include "game/core/boot/version.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/story/new_game.h"
#include "playtest/plays/story/start_at.h"
#include "support/service_spy.h"

namespace wt::playtest {
namespace {

using testing::ElementsAre;
using GameState = GameplayManager::GameState;

// The indoor ID that the save holds for the room behind kShopDoor; outdoors it holds -1.
constexpr int kShopRoom = 7;
const Vec2 kShopDoor{-5, 10.25f};

// Fetched on each call, since a restart in mid-test brings up a new world.
GameplayManager& World() {
    return *GameplayManager::Instance();
}

TransformDataRuntime& Place() {
    return DataManager::InstanceTransformDataRuntime();
}

// The spot on the ground, x and z without the height. It needs a player, and there is none before
// character creation is done.
Vec2 Spot() {
    const Vec3 position = World().player->Owner().Position();
    return {position.x, position.z};
}

TEST(Boot, FillsTheBarToItsTimetableAndHandsANewPlayerToCreation) {
    Driver game;
    game.Until(fmt::format("\"Version {}\"", kAppVersion));
    const Ref<Object> bar = Scenes::Find<LoadingManager>()->progressBar.image;
    game.Wait(5.5f);
    // The bar is filled by its x scale, which has to stand at nine tenths by now.
    EXPECT_NEAR(bar->LocalScale().x, 0.9f, 0.001f);

    // The reference turns empty when its object is destroyed, which is how the test sees the boot
    // screen go.
    game.Until([&] { return !bar; }, "the boot screen to go", 1.5f);
    game.Boot();
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("gameplay"));
    EXPECT_EQ(World().state, GameState::Customize);
    EXPECT_FALSE(World().player);
}

class Flow : public testing::Test {
protected:
    Flow() {
        game.Device("ads", "none");
        game.Boot();
        CloseOffers(game);
    }

    /// Loses focus, which saves, and is killed before it can save again.
    void SaveAndCrash() {
        game.Focus(false);
        game.Step();
        game.KillAndRestart();
        game.Device("ads", "none");
        game.Boot();
        CloseOffers(game);
    }

    // The fade is awaited first, because the joystick on the near side could otherwise pass for
    // the one on the far side.
    void PassDoor(std::string_view button) {
        game.TapWhenReady(button);
        game.Until([] { return World().IsTravelling(); }, "the fade");
        game.Until([&] { return game.CanTap("Joystick"); }, "the other side");
    }

    Driver game{{.profile = "first-badge"}};
};

// Crashes in three places: in the fade on the way in, which still counts as outside, at a spot
// within the room, and right after Exit is tapped, which already counts as outside.
TEST_F(Flow, ASaveOnEitherSideOfADoorOrInItsFadeRestartsThePlayerThere) {
    game.GoTo(kShopDoor);
    game.TapWhenReady("Enter");
    game.Until([] { return World().IsTravelling(); }, "the fade");
    SaveAndCrash();
    EXPECT_EQ(Place().currentIndoorID, -1);
    EXPECT_LT(glm::distance(Spot(), kShopDoor), 0.6f);

    PassDoor("Enter");
    // The player arrives beside the way out, so this spot serves later to walk back to the Exit
    // button.
    const Vec2 exit = Spot();
    game.Stick({0, 1}, 0.5f);
    game.Wait(0.5f);
    const Vec2 inside = Spot();
    // The player must have moved well away from the entrance, or a restart that forgot the spot
    // and used the entrance could pass the check below.
    ASSERT_GT(glm::distance(inside, exit), 0.5f);
    SaveAndCrash();
    EXPECT_EQ(Place().currentIndoorID, kShopRoom);
    EXPECT_LT(glm::distance(Spot(), inside), 0.05f);

    game.GoTo(exit);
    game.TapWhenReady("Exit");
    SaveAndCrash();
    EXPECT_EQ(Place().currentIndoorID, -1);
    EXPECT_LT(glm::distance(Spot(), kShopDoor), 0.05f);
}

TEST_F(Flow, ADoorReportsOnlyTheFirstVisitAndFreesThePlayerFromWhoeverStoodByIt) {
    game.GoTo(kShopDoor);
    const ServiceSpy spy;
    for (int visit = 0; visit < 2; ++visit) {
        // Puts the player in the state of being held up before each entry; passing the door has to
        // lift it.
        World().canBattle = false;
        PassDoor("Enter");
        EXPECT_TRUE(World().canBattle);
        PassDoor("Exit");
    }
    // There were two visits, but each event may be reported only once. The spy starts after the
    // walk to the door.
    EXPECT_EQ(spy.Count("Map1_Shop_enter"), 1);
    EXPECT_EQ(spy.Count("Map1_Shop_back"), 1);
}

TEST_F(Flow, AResetInARoomLeadsToAWholeNewGameThatOutlastsACrash) {
    game.GoTo(kShopDoor);
    PassDoor("Enter");
    // Losing focus saves the old game inside the room, so the new one has to replace a save that
    // points indoors.
    game.Focus(false);
    game.Focus(true);
    game.TapWhenReady("Settings");
    game.TapWhenReady("SettingPopup/Reset");
    game.TapWhenReady("ResetPopup/Confirm");
    game.Until([] { return World().state == GameState::Customize; }, "character creation");
    NewGame(game, "water");
    const Vec2 start = Spot();
    EXPECT_FALSE(GameplayManager::IsInHouse());
    EXPECT_FALSE(GameplayManager::IsDailyTutPoint());

    SaveAndCrash();
    const UserDataRuntime& user = DataManager::InstanceUserData();
    EXPECT_EQ(user.GetAllMonsterStr(), "16_0");
    EXPECT_EQ(user.coin, 0);
    EXPECT_EQ(user.bag.BadgesCount(), 0);
    EXPECT_LT(glm::distance(Spot(), start), 0.05f);
}

TEST_F(Flow, AStateChangesOnlyForAnotherStateAndWalkingLeavesTheVehicleBehind) {
    GameplayManager& world = World();
    // A reference into the user data, so it shows at once what a state change does to the vehicle.
    int& vehicle = DataManager::InstanceUserData().currentVehicleID;
    ASSERT_EQ(world.state, GameState::BasicMovement);
    EXPECT_FALSE(world.ChangeState(GameState::BasicMovement));

    vehicle = EquipmentID::Bicycle;
    EXPECT_TRUE(world.ChangeState(GameState::Vehicle));
    EXPECT_FALSE(world.ChangeState(GameState::Vehicle));
    // The refused second request must not clear the vehicle; only the change back to walking sets
    // it to -1.
    EXPECT_EQ(vehicle, EquipmentID::Bicycle);
    EXPECT_TRUE(world.ChangeState(GameState::BasicMovement));
    EXPECT_EQ(vehicle, -1);

    // A scene over the world asks for no state, perhaps twice; the world comes back whole.
    EXPECT_TRUE(world.ChangeState(GameState::None));
    EXPECT_TRUE(world.ChangeState(GameState::None));
    EXPECT_TRUE(world.ChangeState(GameState::BasicMovement));
    // The speed need not be back in the same frame as the state, so it is waited for.
    game.Until([] { return World().worldSpeed == 1; }, "the world to run");
    EXPECT_TRUE(game.CanTap("Joystick"));
}

TEST_F(Flow, TheDailyResetComesAWholeDayAfterTheMidnightOfTheVisitThatLastHadOne) {
    // The game began at noon, and that launch reset the day: the next reset is due at the coming midnight.
    DailyRewardDataRuntime& daily = DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime;
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    // Both flags are set to the opposite of what a reset leaves, so either one shows whether a
    // reset took place.
    daily.hasClaimedRewardToday = true;
    other.notifyDaily = false;
    // Twelve hours less a minute lead from noon to 23:59, where a new launch must not reset yet.
    // The minute skipped further down reaches midnight.
    game.Skip(12 * 3600 - 60);
    SaveAndCrash();
    // The data is fetched again, since the references above belong to the game before the restart.
    EXPECT_TRUE(DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.hasClaimedRewardToday);
    EXPECT_FALSE(DataManager::InstanceOtherDataRuntime().notifyDaily);

    game.Skip(60);
    SaveAndCrash();
    EXPECT_FALSE(DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.hasClaimedRewardToday);
    EXPECT_TRUE(DataManager::InstanceOtherDataRuntime().notifyDaily);
}

// An unknown world falls back to world 0, while an unknown room in a known world keeps the world
// and puts the player outdoors.
TEST_F(Flow, ASaveThatTheContentCannotMeetStillStartsOnKnownGround) {
    const struct {
        std::string_view what;
        int world, room;
        int expectedWorld;
    } places[] = {{"an unknown world", 9, 42, 0}, {"an unknown room", 1, 42, 1}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        UserDataRuntime& user = DataManager::InstanceUserData();
        user.unlockedMonsters.push_back({.id = 99, .level = 3, .uniqueID = 500});
        user.currentMonsterFollow = 500;
        user.GetFirstUnlockedMonster().level = 999;
        user.currentSkinID = 4000;
        user.currentHatID = 4001;
        Place().currentWorldID = place.world;
        Place().currentIndoorID = place.room;
        DataManager::Instance()->SaveDataRuntime();
        game.KillAndRestart();
        game.Boot();
        CloseOffers(game);

        EXPECT_NE(World().state, GameState::None);
        EXPECT_EQ(Place().currentWorldID, place.expectedWorld);
        EXPECT_FALSE(GameplayManager::IsInHouse());
        UserDataRuntime& mended = DataManager::InstanceUserData();
        const MonsterDataConfig& species = ConfigTables::GetMonsterDataConfig(mended.unlockedMonsters[0].id);
        EXPECT_FALSE(mended.GetUnlockedMonter(500));
        EXPECT_NE(mended.currentMonsterFollow, 500);
        // A level is an index into the species' foods, so 999 is cut to the last one: 9 for a
        // species with ten foods.
        EXPECT_EQ(mended.unlockedMonsters[0].level, std::ssize(species.foods) - 1);
        EXPECT_TRUE(ConfigTables::IsSkinItem(mended.currentSkinID));
        // An unknown skin gives way to a known one, but an unknown hat is simply taken off.
        EXPECT_EQ(mended.currentHatID, -1);
        game.Wait(1);
    }
}

TEST_F(Flow, RequestsRepeatedInEveryFrameLoadAndUnloadAModeOnce) {
    SingletonSceneManager& scenes = *SingletonSceneManager::Instance();
    int returns = 0;
    const struct {
        std::string_view name;
        Action load, unload;
    } modes[] = {
        {SingletonSceneManager::MONSTER_RACE_SCENE,
         [&] { scenes.LoadAdditiveMonsterRaceScene([&] { ++returns; }, {}, {}); },
         [&] { scenes.UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RACE_RETURN); }},
        {SingletonSceneManager::MONOPOLY_SCENE, [&] { scenes.LoadAdditiveMonopolyScene(); },
         [&] { scenes.UnloadAdditiveMonopolyScene(); }},
    };
    // Asks again in each of 180 frames, so requests also fall while the scene is still on its way
    // in or out.
    const auto insist = [&](const Action& request) {
        for (int frame = 0; frame < 180; ++frame) {
            request();
            game.Step();
        }
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        // An empty scene takes the mode's name, so only the loading and unloading are under test.
        Scenes::Register(std::string(mode.name), [](Object&) {});
        insist(mode.load);
        EXPECT_THAT(Scenes::Loaded(), ElementsAre("gameplay", mode.name));
        EXPECT_EQ(World().state, GameState::None);
        EXPECT_FALSE(game.Sees("Joystick"));

        insist(mode.unload);
        EXPECT_THAT(Scenes::Loaded(), ElementsAre("gameplay"));
        EXPECT_EQ(World().state, GameState::BasicMovement);
        EXPECT_EQ(Time::Scale(), 1);
        CloseOffers(game);
    }
    // Only the race is given a return callback, and its many unload requests may call it just
    // once.
    EXPECT_EQ(returns, 1);
}

}  // namespace
}  // namespace wt::playtest

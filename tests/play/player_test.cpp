/*
 * Checks the player and the monster that follows them: creation, walking, riding, running, surfing
 * and the grappling course. Most tests boot an unlocked profile or a new game, move the player by
 * stick, button or forced input, let time pass, and then read positions and speeds from the live
 * objects. FollowerGap and ExpectBodiesApart both measure player against follower, the first in
 * space and the second along the ground only.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/plays/story/new_game.h"
#include "playtest/plays/story/start_at.h"

namespace wt {
namespace {

using playtest::Driver;

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

float FollowerGap() {
    return glm::distance(Player().Owner().Position(), GameplayManager::Instance()->monster->Owner().Position());
}

TEST(Creation, TheChoicesBecomeThePlayerAndSurviveARestart) {
    Driver game;
    game.Boot();
    EXPECT_FALSE(game.Sees("CustomizeScreen/Back"));
    // Goes back after picking a colour and then picks another look, so the colour must survive
    // both. Looks count from 0, which makes Look2 the third skin, as checked after the restart.
    // The two taps on Right choose the starter.
    for (const char* button :
         {"Girl", "Next", "Look1", "Color3", "Back", "Next", "Look2", "Next", "Right", "Right", "Next"})
        game.TapWhenReady(std::string("CustomizeScreen/") + button);

    game.TapWhenReady("CustomizeScreen/Name");
    // The key goes down in one step and up in the next, so the game sees a whole key press. Play
    // has to be gone before the new name is typed.
    Input::Feed::KeyChange(Key::Backspace, true);
    game.Step();
    Input::Feed::KeyChange(Key::Backspace, false);
    game.Step();
    EXPECT_FALSE(game.Sees("CustomizeScreen/Play"));
    game.Type("Juniper");
    game.TapWhenReady("CustomizeScreen/Play");
    game.Until("HomeScreen");
    EXPECT_EQ(Player().stringName->GetText(), "Juniper") << "the avatar comes from the stage's pool";
    EXPECT_EQ(Player().Owner().LocalScale(), kOne);

    game.Restart();
    game.Boot();
    UserDataRuntime& user = DataManager::InstanceUserData();
    EXPECT_EQ(user.userName, "Juniper");
    EXPECT_EQ(user.currentSkinID, EquipmentID::Female_Skin_3);
    EXPECT_EQ(user.currentColorID, 3);
    EXPECT_EQ(GameplayManager::Instance()->monster->Id, StarterID::Water) << "the arrows wrap";
}

TEST(Walking, TheFollowerKeepsAnEvenPaceBehindThePlayer) {
    Driver game;
    playtest::NewGame(game, "grass");
    Player().forceUpdateInput = true;
    // Forced input at half strength stays the same from frame to frame, so a change in the gap
    // comes from the follower.
    Player().ForceUpdateInput(kForward * 0.5f);
    game.Wait(1.5f);
    for (int frame = 0; frame < 30; ++frame) {
        const float gap = FollowerGap();
        game.Step();
        // Compares each frame with the one before, which catches jerks but not a slow drift: 30
        // frames of 0.01 could add up to 0.3. The limit after the loop covers that.
        EXPECT_NEAR(FollowerGap(), gap, 0.01f);
    }
    EXPECT_LT(FollowerGap(), 1.3f);
}

// Centre to centre along the ground, nearer than the player's shoulders and the monster's half breadth, one shows
// inside the other on screen.
void ExpectBodiesApart(const char* when) {
    const MonsterController& follower = *GameplayManager::Instance()->monster;
    const Vec3 way = Player().Owner().Position() - follower.Owner().Position();
    // Height is left out, so a monster can't pass by being higher or lower. With a body radius of
    // 0.3 the centres must be at least 0.58 apart.
    EXPECT_GE(glm::length(Flat(way)), 0.28f + follower.bodyRadius) << follower.MonsterName << " " << when;
}

TEST(Walking, TheFollowerNeverStandsInsideThePlayer) {
    for (const char* starter : {"fire", "water", "grass"}) {
        Driver game;
        playtest::NewGame(game, starter);
        ExpectBodiesApart("at the start");
        const auto walk = [&](Vec3 direction, float seconds) {
            Player().forceUpdateInput = true;
            Player().ForceUpdateInput(direction * 0.5f);
            game.Wait(seconds);
            // The input is set to zero before the forcing ends, so no push is left over to carry
            // the player on.
            Player().ForceUpdateInput(kZero);
            Player().forceUpdateInput = false;
        };
        walk(kForward, 1.5f);
        game.Wait(2);
        ExpectBodiesApart("after a walk");
        // The two short walks cancel out, so the player turns round close to the follower without
        // getting away from it.
        walk(kRight, 0.3f);
        walk(-kRight, 0.3f);
        game.Wait(2);
        ExpectBodiesApart("after a turn on the spot");
        // The index must be set first, since loading takes the target room from it.
        GameplayManager::Instance()->TargetRoomIndex = GameplayManager::kPvPHallRoom;
        GameplayManager::Instance()->LoadTargetRoomMap();
        game.Wait(2);
        ExpectBodiesApart("inside a door");
    }
}

// Where the game places the player itself, the follower comes along: to one side, as far off as both their sizes,
// and standing on the same ground.
TEST(Following, EveryPlaceAndModeSetsTheFollowerBesideThePlayerOnTheGround) {
    Driver game({.profile = "all-unlocked"});
    game.Boot();
    const auto expectBeside = [&](const char* when) {
        ExpectBodiesApart(when);
        const MonsterController& follower = *GameplayManager::Instance()->monster;
        EXPECT_NEAR(follower.Owner().Position().y, Player().Owner().Position().y, 0.15f) << when;
    };
    // The steps run in this order in one game, and each begins where the last one ended. Leaving
    // the room, for instance, needs the step that entered it.
    const struct {
        const char* when;
        std::function<void()> go;
    } kPlaces[] = {
        {"after a restart in the street",
         [&] {
             playtest::StartAt(game, 0, {-3, 8});
         }},
        {"after a jump across the town",
         [&] {
             Player().SetPosition({8, 0, -4});
             game.Wait(2);
         }},
        {"in a room",
         [&] {
             playtest::StartAt(game, 0, {-11, -14.3f});
             game.TapWhenReady("HomeScreen/Enter");
             game.Until("HomeScreen/Exit");
             game.Wait(2);
         }},
        {"out of the room again",
         [&] {
             game.TapWhenReady("HomeScreen/Exit");
             game.Until([&] { return game.CanTap("HomeScreen/Enter"); }, "the street");
             game.Wait(2);
         }},
        {"on a bicycle, at rest",
         [&] {
             DataManager::InstanceUserData().currentVehicleID = EquipmentID::Bicycle;
             game.TapWhenReady("Bag");
             game.TapWhenReady("Back");
             game.Wait(1);
             // A short ride comes before the rest, so the follower is measured after it has had to
             // catch up and stop.
             game.Stick({0, 1}, 1);
             game.Wait(2);
         }},
        {"after a won battle",
         [&] {
             playtest::StartSparring({.enemies = {{0, 0}}});
             playtest::Fight(game);
             playtest::LeaveBattle(game);
             game.Wait(2);
         }},
        {"casting a line",
         [&] {
             playtest::StartAt(game, 1, {7.6f, -6.5f});
             DataManager::InstanceUserData().currentRodID = EquipmentID::FishingRod;
             game.TapWhenReady("Actions/Fish");
             game.Wait(3);
         }},
        {"on the road between towns",
         [&] {
             // The road leads to world 1, which is beyond the furthest world set here, so Travel
             // starts the run instead of jumping to the next town.
             DataManager::InstanceOtherDataRuntime().maxWorldID = 0;
             playtest::StartAt(game, 0, {2, 30.4f});
             game.TapWhenReady("Travel");
             game.Wait(2.2f);
         }},
    };
    for (const auto& [when, go] : kPlaces) {
        go();
        expectBeside(when);
    }
}

TEST(Riding, EachVehicleHasItsSpeedAndIsTheOnlyOneShown) {
    const struct {
        int id;
        const char* mount;
        float speed;
    } kRides[] = {{1, "Bicycle", 1.75f}, {2, "Scooter", 1.5f},    {9, "Dragon", 1.75f},
                  {10, "Fox", 1.75f},    {11, "Reindeer", 1.75f}, {-1, "", 1}};
    Driver game({.profile = "all-unlocked"});
    game.Boot();
    for (const auto& ride : kRides) {
        Player().SpawnVehicle(ride.id);
        // The id of a skin is not a vehicle, so this call must leave the ride just mounted as it
        // is.
        Player().SpawnVehicle(EquipmentID::Male_Skin_1);
        game.Wait(0.2f);
        // The speeds can be held exactly in a float, so plain equality works.
        EXPECT_EQ(Player()._vehicleSpeed, ride.speed) << ride.id;
        for (const auto& other : kRides) {
            // The entry for going on foot has no mount to look up. When it is the current ride,
            // all the mounts must be hidden.
            if (other.id == -1) continue;
            EXPECT_EQ(Player().Owner().Find(other.mount)->IsActive(), other.id == ride.id) << ride.id;
        }
    }
}

TEST(Running, ABoostAlwaysEndsAtTheRunningSpeedAndNotAfterAReset) {
    Driver game({.profile = "all-unlocked"});
    game.Boot();
    Player().StartRunning();
    for (int booster = 0; booster < 2; ++booster) {
        Player().OnCollideWithJumpBooster(1);
        game.Wait(0.3f);
        // The second booster comes while the first still works, and the bonus must stay at 2.25,
        // which is 1.5 times the running speed of 1.5, and not build up to 3.375.
        EXPECT_EQ(Player()._bonusSpeed, 2.25f);
    }
    game.Wait(0.3f);
    // By now 0.6 seconds have passed since the last booster, so the boost has run out.
    EXPECT_EQ(Player()._bonusSpeed, 1.5f);

    Player().OnCollideWithJumpBooster(1);
    // The reset comes while a boost is under way. A second is longer than the boost lasts, so if
    // its end still wrote the running speed back, the bonus would be 1.5 here and not 0.
    Player().InitRunning(Player().Owner().Position(), kNoRotation, {}, {});
    game.Wait(1);
    EXPECT_EQ(Player()._bonusSpeed, 0);
}

TEST(Surfing, CrossesTheWaterAndResumesAfterARestart) {
    Driver game({.profile = "all-unlocked"});
    game.Boot();
    playtest::StartAt(game, 1, {14.5f, -19.2f});
    game.TapWhenReady("Surf");
    game.Wait(1.2f);
    // The follower is put away on the water and must come back at full size on landing.
    EXPECT_FALSE(GameplayManager::Instance()->monster->IsActive());

    game.Restart();
    game.Boot();
    playtest::CloseOffers(game);
    // Stops the test here if surfing didn't resume, as the landing checks below would mean nothing
    // on foot.
    ASSERT_EQ(GameplayManager::Instance()->state, GameplayManager::GameState::Surfing);
    game.Stick({0, -1}, 0.5f);
    game.Wait(1.2f);
    EXPECT_FALSE(DataManager::InstanceTransformDataRuntime().canSurf);
    EXPECT_NEAR(Player().Owner().Position().z, -19, 0.1f);
    // The board is removed on landing, not just hidden, as Find returns null.
    EXPECT_EQ(Player().Owner().Find("SurfBoard"), nullptr);
    EXPECT_TRUE(GameplayManager::Instance()->monster->IsActive());
    EXPECT_EQ(GameplayManager::Instance()->monster->Owner().LocalScale(), kOne);
}

void ThrowHookAt(Driver& game, Vec3 point) {
    // The arrow keeps turning, so the throw waits until it points within 3 degrees of the target
    // and the button can be tapped.
    const auto aimed = [&] {
        return game.CanTap("HomeScreen/Jump") &&
               Angle(Player().arrow->Owner().Forward(), point - Player().Owner().Position()) < 3;
    };
    game.Until(aimed, "the arrow to point at the pole");
    game.Tap("HomeScreen/Jump");
    game.Wait(3);
}

TEST(Grappling, AMissCostsNothingAndALandingPoleEndsTheCourse) {
    Driver game({.profile = "all-unlocked"});
    game.Boot();
    playtest::StartAt(game, 2, {-7.6f, 1});
    const Vec3 firstPole{-10, 0, 1.4f};
    ThrowHookAt(game, firstPole);
    EXPECT_EQ(Player().Owner().Position(), firstPole);

    // A unit away from the pole there is nothing to hook on to, so the player must end up back on
    // the first pole.
    ThrowHookAt(game, firstPole - kForward);
    EXPECT_LT(glm::distance(Player().Owner().Position(), firstPole), 0.01f);
    // The player stands at x -10 by now, but the saved position must still be on the near side,
    // where the course began at -7.6.
    EXPECT_GT(DataManager::InstanceTransformDataRuntime().worldPos.x, -8) << "a restart must not strand the player";

    ThrowHookAt(game, {-12, 0, 0.8f});
    ThrowHookAt(game, {-14.6f, 0, 2.2f});
    // The last pole gives the controls back: no more jumps, a working joystick and the follower
    // close by.
    EXPECT_FALSE(Player().isOnJumping);
    EXPECT_FALSE(game.Sees("HomeScreen/Jump"));
    EXPECT_TRUE(game.CanTap("Joystick"));
    EXPECT_LT(FollowerGap(), 1);
}

}  // namespace
}  // namespace wt

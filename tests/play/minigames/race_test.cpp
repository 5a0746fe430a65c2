/*
 * Races through whole tracks by touch and checks places, prizes, saved levels and what is drawn
 * over the track. Tests enter a race at a world and a level, start it, then either steer with Race
 * or PickRacer, or leave the racer alone to make it lose. Results are read from the racing
 * controller, the scene's level and the user data. Levels count from 0, so 4 is the last of the
 * five tracks, and a saved level of 5 means that all are done.
 */
#include "playtest/plays/minigames/race.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/render/screen.h"
#include "engine/render/view/atmosphere.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/audit/pieces.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/racing_controller.h"
#include "game/minigames/race/track/track_modules.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

using race::MonsterRaceScene;
using race::RacerKind;

// Looks the controller up at each call, so a test that goes through several races never holds on
// to an earlier one.
race::MonstersRacingController& Racing() {
    return race::MonstersRacingController::Instance();
}

class MonsterRace : public testing::Test {
protected:
    // The ads device is set to pay here, which WatchAd relies on for its reward.
    void Enter(int world, int level) {
        game.Boot();
        EnterRace(game, world, level);
        game.Device("ads", "pay");
    }

    // Being able to tap the race button comes first: the scene and fog checks would be too early
    // while the town is still loading.
    void ExpectBackInTown() {
        game.Until([&] { return game.CanTap("HomeScreen/Race"); }, "the town");
        EXPECT_FALSE(MonsterRaceScene::CheckIfExist());
        EXPECT_TRUE(Atmosphere::World().fog.enabled);
    }

    /// Whether confetti falls over the podium.
    bool Confetti() {
        // A podium that isn't there counts as no confetti, and so does confetti that is there but
        // switched off.
        const Object* confetti = game.Find("Podium/Confetti");
        return confetti && confetti->IsActiveInHierarchy();
    }

    // Takes two taps: the given button brings up the offer, and the one on the race canvas accepts
    // it.
    void WatchAd(const char* button) {
        game.TapWhenReady(button);
        game.TapWhenReady("RaceCanvas/WatchAd");
    }

    Driver game{{.profile = "all-unlocked"}};
};

// MonsterRace already derives from testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base and make its members ambiguous.
class EveryRace : public MonsterRace, public testing::WithParamInterface<int> {};

TEST_P(EveryRace, IsWonByTouchAndPaysOnce) {
    Enter(GetParam(), 0);
    // The user is held by reference to see later changes, while the two balances are copied to
    // keep their values from before the races.
    const UserDataRuntime& user = DataManager::InstanceUserData();
    const int coins = user.coin;
    const int diamonds = user.diamond;
    ASSERT_EQ(MonsterRaceScene::TrackCount(), 5);
    for (int level = 0; level < 5; ++level) {
        StartRace(game);
        Race(game);
        ASSERT_EQ(Racing().PlayerPlace(), 1) << "track " << level;
        game.TapWhenReady("MonsterRaceOutroPanel/Continue");
    }
    game.TapWhenReady("MonsterRaceIntroPanel/Quit");
    ExpectBackInTown();
    // The sums cover all five tracks together, so a prize paid twice, or not at all, on one of
    // them shows up here. After the last track the level is back at 0.
    EXPECT_EQ(user.coin, coins + 40);
    EXPECT_EQ(user.diamond, diamonds + 5);
    EXPECT_EQ(MonsterRaceScene::Level(), 0);
}

TEST_P(EveryRace, OpponentsFinishTheHardestTrackAndThirdPlaceStillWins) {
    Enter(GetParam(), 4);
    const int diamonds = DataManager::InstanceUserData().diamond;
    StartRace(game);
    // Racer 0 is the player's. Holding it still lets racers 1 and 2 reach the finish first, which
    // leaves third place for the player.
    Racing().CurrentMonster(0).SetPauseMonster(true);
    // A place of 0 means not yet arrived, so both entries turn true only once both opponents are
    // in.
    game.Until([] { return Racing().places[1] && Racing().places[2]; }, "both opponents at the finish", 120);
    // Starting again, as after a revive, must not make them arrive a second time.
    const race::Places arrived = Racing().places;
    Racing().StartGame();
    EXPECT_EQ(Racing().places, arrived);
    Race(game);
    EXPECT_EQ(Racing().PlayerPlace(), 3);
    game.Until("MonsterRaceOutroPanel");
    EXPECT_TRUE(Confetti());
    WatchAd("MonsterRaceOutroPanel/Prize x3");
    game.Until("MonsterRaceIntroPanel");
    // The prize for third place here is 2 diamonds, and the ad triples it to 6.
    EXPECT_EQ(DataManager::InstanceUserData().diamond, diamonds + 3 * 2);
}

INSTANTIATE_TEST_SUITE_P(Cities, EveryRace, testing::Values(0, 1, 2));

TEST_F(MonsterRace, TheRunningRacersFadedButtonIsRingedAndTheRingFollowsASwitch) {
    Enter(0, 0);
    StartRace(game);
    const auto ringed = [&](const char* racer) { return game.Sees(std::string(racer) + "/Running"); };
    EXPECT_TRUE(ringed("Run"));
    EXPECT_FALSE(ringed("Climb"));
    game.TapWhenReady("Climb/Button");
    EXPECT_TRUE(ringed("Climb"));
    EXPECT_FALSE(ringed("Run"));
}

TEST_F(MonsterRace, ADrownedRunnerIsRevivedAsTheSwimmerAndTheWinIsSaved) {
    Enter(0, 1);
    StartRace(game);
    // Nobody switches racers after the start, so the runner goes into the water and the lose panel
    // comes up by itself.
    WatchAd("MonsterRaceLosePanel/Revive");
    game.Until("MonsterRaceGameplayPanel");
    EXPECT_EQ(Racing().CurrentMonster(0).Kind(), RacerKind::Swim);
    Race(game);
    Racing().CurrentMonster(0).SetDeathEnviroment();
    EXPECT_FALSE(game.Sees("MonsterRaceLosePanel")) << "a death after the finish must not undo the win";
    game.TapWhenReady("MonsterRaceOutroPanel/Continue");
    game.TapWhenReady("MonsterRaceIntroPanel/Quit");
    ExpectBackInTown();
    game.Wait(1);
    // The game is killed, not closed, so the level read after the next boot must have been saved
    // before that. Winning on level 1 makes it 2.
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(DataManager::InstanceSpecialAreaDataRuntime().GetMonsterRaceDataRuntime(0).level, 2);
}

TEST_F(MonsterRace, StartingOverAndLosingKeepTheTrackAndPayNothing) {
    Enter(0, 4);
    const int diamonds = DataManager::InstanceUserData().diamond;
    StartRace(game);
    // Going home in mid-race is the first way of starting over: the loop's first StartRace must
    // work from there.
    game.Tap("MonsterRaceGameplayPanel/Home");
    // The order matters: Retry leads to another start, which the second round needs, while Home
    // leaves for the town, which is checked after the loop.
    for (const std::string wayOn : {"Retry", "Home"}) {
        StartRace(game);
        game.TapWhenReady("MonsterRaceLosePanel/Continue");
        game.Until("MonsterRaceOutroPanel");
        EXPECT_FALSE(Confetti()) << "confetti would mock a loss";
        game.TapWhenReady("MonsterRaceOutroPanel/" + wayOn);
    }
    ExpectBackInTown();
    EXPECT_EQ(MonsterRaceScene::Level(), 4);
    EXPECT_EQ(DataManager::InstanceUserData().diamond, diamonds);

    // One past the last level index, 4, marks the races as complete, so the town's button opens
    // the popup instead of a race.
    DataManager::InstanceSpecialAreaDataRuntime().GetMonsterRaceDataRuntime(0).level = 5;
    game.TapWhenReady("HomeScreen/Race");
    game.TapWhenReady("CompleteRacePopup/Hooray");
    ExpectBackInTown();
}

TEST_F(MonsterRace, AGuardHoldsANeutralRacerAndFellsAWeakOneAndSwitchesCoolDown) {
    Enter(0, 3);
    StartRace(game);
    game.Wait(6);
    EXPECT_TRUE(Racing().IsPlaying);
    // The race is still on after six seconds, yet the racer hasn't got past the guard: it is held,
    // not beaten.
    EXPECT_LT(Racing().CurrentMonster(0).Owner().Position().z, 32);

    game.Tap("Racers/Fly/Button");
    game.Wait(1.7f);
    // This tap comes 1.7 seconds after the switch to Fly and must be refused. The same tap half a
    // second later, at about 2.2 seconds, goes through, and the guard then fells the swimmer. The
    // cooldown must therefore end between the two.
    game.Tap("Racers/Swim/Button");
    EXPECT_EQ(Racing().CurrentMonster(0).Kind(), RacerKind::Fly);
    game.Wait(0.5f);
    game.Tap("Racers/Swim/Button");
    game.Until("MonsterRaceLosePanel", 1);
}

TEST_F(MonsterRace, AFlyerSentOutDuringAFallStillGetsAcross) {
    Enter(0, 4);
    StartRace(game);
    // Waits until the racer is well below the track but not yet lost, so that the switch happens
    // in mid-fall.
    game.Until([] { return Racing().CurrentMonster(0).Owner().Position().y < -1.5f; }, "the fall");
    Race(game);
    EXPECT_GT(Racing().PlayerPlace(), 0);
}

/// Where the boards of the gate signs lie on the screen that show more than `least` of themselves.
std::vector<Area> ShownSigns(float least = 0.05f) {
    // A sign is drawn as several pieces, so they are gathered by the sign they belong to and
    // merged into one box each.
    std::map<const race::OverheadSign*, Area> boards;
    for (const ui::audit::Piece& piece : ui::audit::CollectWorldLabels().pieces) {
        const auto* sign = piece.Owner().FindInParents<race::OverheadSign>();
        // World labels outside a gate sign have no such parent and are passed over, as are signs
        // faded to `least` or below.
        if (!sign || sign->Owner().Get<ui::Group>().alpha <= least) continue;
        // The first piece sets the box and later ones widen it: (10,10)-(40,20) and (30,5)-(60,18)
        // give (10,5)-(60,20).
        const auto [board, first] = boards.try_emplace(sign, piece.area);
        if (!first)
            board->second = {glm::min(board->second.min, piece.area.min), glm::max(board->second.max, piece.area.max)};
    }
    std::vector<Area> shown;
    for (const auto& [sign, board] : boards) shown.push_back(board);
    return shown;
}

// The gate sign further down the track waits while a nearer one shows, rather than peek out from behind it, and only
// takes over as that one fades; the signs that the racers have passed stay dark as the camera turns back over them at
// the finish.
TEST_F(MonsterRace, GateSignsShowOneBeforeAnotherAndNoneAfterTheFinish) {
    Enter(0, 4);
    StartRace(game);
    game.Until([] { return Racing().IsPlaying; }, "the start");
    int overlaps = 0;
    // Doubles as the end condition and the work done at each check: it keeps the race going by
    // picking the racer, then counts the overlaps at that moment.
    const auto over = [&] {
        PickRacer(game);
        // The higher limit lets one sign fade out while the next fades in. Only two signs that are
        // both more than half visible count as overlapping.
        const std::vector<Area> shown = ShownSigns(0.5f);
        for (size_t a = 0; a < shown.size(); ++a) {
            // Starting at a + 1 compares each pair once and no sign with itself.
            for (size_t b = a + 1; b < shown.size(); ++b) overlaps += ui::Meets(shown[a], shown[b], 0);
        }
        return !Racing().IsPlaying;
    };
    game.Until(over, "the end of the race", 150);
    EXPECT_EQ(overlaps, 0) << "frames in which one sign lay over another";
    game.Wait(1.5f);
    EXPECT_TRUE(ShownSigns().empty()) << "a passed sign shows at the finish";
}

// The view stops where the racer wiped out, which may be just short of the next gate, and a tall screen shows more
// over the track: the gate's bar must not hang along its top as a flat slab.
TEST(RaceWipeout, LeavesNoGatesBarAlongTheTopOfATallScreen) {
    constexpr float kNear = 12;           // World units from the camera: nearer, the bar reads as a slab.
    constexpr float kBarReach = 40;       // Pixels from the bar's middle line to its edges at that distance, and some.
    constexpr float kGantryDepth = 0.9f;  // Of the bar behind its sign, down the track.
    DriverOptions options{.profile = "all-unlocked"};
    options.game.size = {540, 1260};
    Driver game(options);
    game.Boot();
    EnterRace(game, 0, 4);
    // With no racer picked, the run ends in a wipeout on this track.
    StartRace(game);
    game.Until("MonsterRaceLosePanel");
    game.Wait(3);
    const Camera& camera = *Camera::Main();
    const Vec2 screen(Screen::Size());
    for (const race::OverheadSign* sign : Scenes::FindAll<race::OverheadSign>()) {
        const Object& gate = *sign->Owner().Parent();
        const Vec3 bar = gate.Position() + gate.Forward() * kGantryDepth;
        // Bars further off than kNear look thin enough to stay in view.
        if (glm::distance(bar, camera.Owner().Position()) > kNear) continue;
        const Vec3 seen = camera.WorldToScreen(bar);
        // A positive z means in front of the camera. The range goes past the top edge because y is
        // the bar's middle line: on a screen 1260 high, a bar at 1290 still reaches down to 1250
        // and fails, while one at 1310 is out of sight.
        EXPECT_FALSE(seen.z > 0 && seen.y > 0 && seen.y < screen.y + kBarReach)
            << gate.Path() << "'s bar shows at " << seen.y;
    }
}

}  // namespace
}  // namespace wt::playtest

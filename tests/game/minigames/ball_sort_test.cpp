/*
 * Tests where Ball Sort levels come from, how its tubes are laid out and how its scale motion
 * chains. The level tests run LevelString against a local TestServer and step the Runtime until
 * the downloads settle, then read levels back through the same calls the game uses. Each made-up
 * text carries its own number as levelIndex, so the number read back tells which text was chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/json/record_json.h"
#include "engine/io/storage/prefs.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/minigames/ball_sort/levels/level_string.h"
#include "support/real_time.h"
#include "support/test_server.h"
#include "vendors/vendors.h"

namespace wt::ballsort {
namespace {

struct BallSortLevels : testing::Test {
    // Runs after the members are built, so the store has to look up the address when it sends a
    // request, not when it is created.
    BallSortLevels() { Vendors::Get().settings.levelUrl = server.Url("/"); }

    static std::string Path(int level) { return fmt::format("/ballsortdata%2Flevel%2FLevel{}.txt", level); }
    static std::string Text(int level) { return ToJson(LevelJson{level, 1, 2, {{{0, 0, 0, 0}}}}); }
    int TextNumber(int level) const { return FromJson<LevelJson>(store.readLevelString(level)).levelIndex; }

    // The assertion ends this helper, not the test that calls it.
    void StepUntil(const std::function<bool()>& done) { ASSERT_TRUE(wt::StepUntil(runtime, done)); }

    // The order matters: the store needs a living Runtime, and on the way out the Runtime goes
    // before the server its requests talk to.
    TestServer server;
    Runtime runtime;
    LevelString& store = Object::Create("Board").Add<LevelString>();
};

TEST_F(BallSortLevels, NumbersLoopPastTheLastText) {
    // Past 73 the texts from 30 to 72 repeat, as 30 + (level - 73) % 43: 74 gives 31, 115 gives
    // 72, 116 starts again at 30. Challenges past 14 go round 1 to 13 in the same way.
    for (const auto& [level, text] : {std::pair{1, 1}, {73, 73}, {74, 31}, {115, 72}, {116, 30}}) {
        EXPECT_EQ(TextNumber(level), text);
    }
    for (const auto& [challenge, text] : {std::pair{14, 14}, {15, 2}, {26, 13}, {27, 1}}) {
        EXPECT_EQ(FromJson<LevelJson>(store.readChallengeString(challenge)).levelIndex, text);
    }
}

TEST_F(BallSortLevels, DownloadsNearTheEndAndFillsGapsWithBuiltInLevels) {
    server.Serve(Path(74), Text(74));
    server.Hang(Path(75));
    server.Serve(Path(78), Text(78));
    server.Serve("/ballsortdata%2Fchallenge%2FLevelc19.txt", Text(19));
    // Levels 52 and 53 are reported in turn, and just the second, 20 before the last text, may
    // start a download; for challenges it is 9, which is 5 before 14. Five requests each make the
    // ten counted below, so a start one level early would show as extra requests.
    for (const int early : {1, 0}) {
        store.checkRequestPreLevel(53 - early);
        store.checkRequestPreChallenge(9 - early);
    }
    StepUntil([&] {
        return store.getMaxLevelCached() == 78 && store.getMaxChallengeCached() == 19 && TextNumber(74) == 74 &&
               server.Requests().size() >= 10;
    });
    EXPECT_EQ(server.Requests().size(), 10u);
    EXPECT_EQ(TextNumber(78), 78);
    // 78 is stored while 76 is not, so 76 falls back to the built-in 30 + 3 = 33. Looping now
    // starts after 78, so 79 reads 31 as 74 did before.
    EXPECT_EQ(TextNumber(76), 33);
    EXPECT_EQ(TextNumber(79), 31);

    store.saveLevelString(75, "{ spoilt");
    // A stored text that cannot be parsed is treated like a gap, and saving a lower level does not
    // pull the highest one down.
    EXPECT_EQ(TextNumber(75), 32);
    EXPECT_EQ(store.getMaxLevelCached(), 78);
}

TEST_F(BallSortLevels, StoresNothingThatWouldBreakTheBoard) {
    const std::pair<std::string, int> answers[] = {
        {Text(74), 500},
        {"<html>", 200},
        {"{\"cotCount\":", 200},
        {"{}", 200},
        {Text(74) + std::string(100000, ' '), 200},
        {R"({"cotCount":16,"cots":[{"hoops":[0]}]})", 200},
        {R"({"cotCount":3,"cots":[{"hoops":[]}]})", 200},
        {R"({"cotCount":3,"cots":[{"hoops":[0,0,0,0,0,0]}]})", 200},
        {R"({"cotCount":3,"cots":[{"hoops":[0]},{"hoops":[12]}]})", 200},
        {R"({"cotCount":3,"cots":[{"hoops":[-1]}]})", 200},
    };
    for (const auto& [body, status] : answers) {
        server.Serve(Path(74), body, status);
        const RoutineHandle download = store.StartRoutine(store.getLevelFromNetwork(74));
        // Waits for the routine itself to end, since a refused answer changes nothing else that
        // could be watched.
        StepUntil([&] { return !download.IsRunning(); });
        EXPECT_FALSE(Prefs::HasKey("level_data_74")) << body.substr(0, 60);
        EXPECT_EQ(store.getMaxLevelCached(), 73);
    }
}

TEST(BallSortBoard, TubesStandInOneRowOrTwo) {
    // Up to five tubes share a row. Six split into four and two, and odd numbers give the top row
    // the extra tube. The first place returned is in the top row.
    for (const auto& [tubes, inTopRow] : {std::pair{1, 1}, {5, 5}, {6, 4}, {7, 4}, {9, 5}, {13, 7}, {15, 8}}) {
        const std::vector<Vec2> places = TubePlaces(tubes, 4);
        EXPECT_EQ(std::ssize(places), tubes);
        EXPECT_EQ(std::ranges::count(places, places.front().y, [](Vec2 place) { return place.y; }), inTopRow);
    }
    EXPECT_LT(glm::distance(TubePlaces(6, 5).back(), Vec2(1.3f, -5.05f)), 1e-4f);
}

TEST(BallSortMotion, AQueuedSegmentStartsWhereTheLastEndedAndTheEndActionStays) {
    Runtime runtime;
    Object& object = Object::Create("Ball");
    auto& scale = object.Add<ScaleComponent>();
    int ends = 0;
    scale.scaleTo(Vec3(9), 1).setEndAction([&] { ++ends; });
    // Replaces the running motion to 9 but keeps its end action, which runs once after both
    // segments: 2 + 1 = 3.
    scale.scaleTo(Vec3(2), 0.1f).thenScaleBy(Vec3(1), 0.1f, OwnAnimationFormular::EASE_OUTBOUNCE);
    for (int frame = 0; frame < 20; ++frame) runtime.Step();
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_EQ(ends, 1);

    // A scaleTo of zero length leaves the scale alone yet still calls the end action.
    scale.scaleTo(Vec3(7), 0);
    runtime.Step();
    EXPECT_EQ(object.LocalScale(), Vec3(3));
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace wt::ballsort

#include <gtest/gtest.h>

#include <set>

#include "engine/io/storage/compression.h"
#include "engine/io/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/world/characters/people/npc_people.h"
#include "game/world/characters/walking/meeting_distance.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/speech/word_writing.h"

namespace wt {
namespace {

std::vector<int> Steps(PatrolPathMode mode, std::size_t points, int count) {
    auto& path = Object::Create("Path").Add<PatrolPath>();
    path.Init({.patrolPathMode = mode, .pathWaypointLocalPos = std::vector<Vec3>(points, kZero)});
    std::vector<int> visited;
    for (int i = 0; i < count; ++i) {
        path.TryNextPoint();
        visited.push_back(path.CurrentPoint);
    }
    return visited;
}

TEST(PatrolPath, StepsByItsMode) {
    Runtime runtime;
    EXPECT_EQ(Steps(PatrolPathMode::BackAndForth, 3, 4), (std::vector{1, 2, 2, 2}));
    EXPECT_EQ(Steps(PatrolPathMode::Loop, 3, 4), (std::vector{1, 2, 0, 1}));
    EXPECT_EQ(Steps(PatrolPathMode::Roaming, 1, 2), (std::vector{0, 0}));
    const std::vector<int> roamed = Steps(PatrolPathMode::Roaming, 3, 50);
    EXPECT_EQ(std::ranges::adjacent_find(roamed), roamed.end());
}

TEST(MeetingDistance, KeepsArmsLengthAlongTheGround) {
    // A walker stops at arm's length, whatever the height between them.
    EXPECT_FALSE(IsWithinArmsLength({0, 0, 0}, {0, 0, kArmsLength + 0.05f}));
    EXPECT_TRUE(IsWithinArmsLength({0, 0, 0}, {0, 2, kArmsLength - 0.05f}));
    EXPECT_TRUE(IsWithinArmsLength({0, 0, 0}, {0, 0, kArmsLength + 0.001f})) << "at rest a hair beyond its spot";

    struct Case {
        Vec3 from;
        Vec3 other;
        Vec3 spot;
    };
    const Case cases[] = {
        {{0, 0, 0.4f}, {0, 0, 1}, {0, 0, 0}},        // straight back
        {{0.3f, 0.2f, 0}, {0, 0, 0}, {1, 0.2f, 0}},  // keeps its height
        {{0, 0, -1.5f}, {0, 0, 0}, {0, 0, -1.5f}},   // already far enough
        {{2, 0, 3}, {2, 0.5f, 3}, {2, 0, 2}},        // on top of each other: towards the camera
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 spot = StepBackSpot(cases[i].from, cases[i].other, 1);
        EXPECT_NEAR(glm::distance(spot, cases[i].spot), 0, 1e-5f) << "case " << i;
    }

    // Held in by a trigger or a wall, it steps back as far as it may, and not at all when it may not.
    const auto inFront = [](Vec3 spot) { return spot.z >= -0.5f; };
    EXPECT_NEAR(StepBackSpot({0, 0, -0.1f}, {0, 0, 0.8f}, 1, inFront).z, -0.2f, 1e-5f);
    EXPECT_NEAR(StepBackSpot({0, 0, -0.2f}, {0, 0, 0.2f}, 1, inFront).z, -0.5f, 1e-3f);
    EXPECT_EQ(StepBackSpot({0, 0, -0.5f}, {0, 0, 0}, 1, inFront), Vec3(0, 0, -0.5f));
}

// Seen from the camera, one who stands right behind another is hidden by them; one level with them or before them,
// nearer the camera, hangs the name and the words over their own head over the other.
TEST(MeetingDistance, OneWhoComesAlongTheCamerasLineStopsToOneSide) {
    const auto round = [](float degrees) {
        return Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees)));
    };
    const Vec3 mirrored(-1, 1, 1);
    struct Case {
        Vec3 from;
        Vec3 spot;  ///< To meet a person at the origin.
    };
    const Case cases[] = {
        {{0, 0, 6}, round(40)},                  // from behind
        {{-0.5f, 0, -4}, round(75) * mirrored},  // from in front, on the left: a little behind them
        {{4, 0, 0.1f}, round(75)},               // from level with them
        {{3, 0, 2}, {0, 0, 0}},                  // from aside and behind: straight at them
        {{0, 0, 0.8f}, {0, 0, 0}},               // already at arm's length
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 spot = MeetingSpot(cases[i].from, {0, 0, 0});
        EXPECT_NEAR(glm::distance(spot, cases[i].spot), 0, 1e-5f) << "case " << i;
        EXPECT_TRUE(spot == Vec3(0) || !IsInLineOfSight(spot, {0, 0, 0})) << "case " << i;
    }

    // Where the nearest spot is taken it swings further; where every one is, it heads straight at the person.
    const Vec3 wider = MeetingSpot({0, 0, 6}, {0, 0, 0}, [](Vec3 spot) { return spot.z < 0.7f; });
    EXPECT_NEAR(glm::length(wider), kArmsLength, 1e-5f);
    EXPECT_GT(wider.x, round(40).x);
    EXPECT_LT(wider.x, round(75).x);
    EXPECT_EQ(MeetingSpot({0, 0, 6}, {0, 0, 0}, [](Vec3) { return false; }), Vec3(0));

    // One without words over their head, as the player who steps back from a person, stands a little before them
    // instead: a little behind, the person's words would hang over the player.
    EXPECT_TRUE(IsInLineOfSight(round(60), {0, 0, 0}, Worded::Person));
    EXPECT_FALSE(IsInLineOfSight(round(60), {0, 0, 0}, Worded::From));
    const std::optional<Vec3> back = SpotAside({-0.1f, 0, -1}, {0, 0, 0}, {}, Worded::Person);
    ASSERT_TRUE(back);
    EXPECT_NEAR(glm::distance(*back, round(180 - 40) * mirrored), 0, 1e-5f);
    EXPECT_FALSE(IsInLineOfSight(*back, {0, 0, 0}, Worded::Person));
}

TEST(MeetingDistance, ASpotRoundTurnsTheLeastWayFromWhatIsRefused) {
    const auto round = [](const SpotTest& fits) { return SpotRound({1, 0.5f, 1}, {2, 0, 0}, 1, fits); };
    EXPECT_EQ(round({}), Vec3(2, 0.5f, 1));  // straight, at the centre's height

    const std::optional<Vec3> turned = round([](Vec3 spot) { return spot.z > 1.2f; });
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->x, 1 + std::cos(glm::radians(15.0f)), 1e-4f);  // the first turn that lifts it off the line
    EXPECT_NEAR(glm::distance(*turned, Vec3(1, 0.5f, 1)), 1, 1e-4f);

    const std::optional<Vec3> quarter = round([](Vec3 spot) { return spot.x < 1.1f; });
    ASSERT_TRUE(quarter);
    EXPECT_NEAR(quarter->x, 1, 1e-4f);
    EXPECT_FALSE(round([](Vec3 spot) { return spot.x < 0.9f; }));  // would be past a quarter turn
}

TEST(ReturnTime, IsStoredPackedAndCountsAsNoneWhenDamaged) {
    Runtime runtime;
    const DateTime time(2030, 1, 10, 12, 0, 20);
    PatrolPathTimerData().SetTimeComplete("4_0_-1", time);
    EXPECT_EQ(Zlib::DecompressFromBase64(Prefs::GetString("4_0_-1")),
              R"({"timeComplete":")" + time.ToBinaryText() + R"("})");
    EXPECT_EQ(PatrolPathTimerData::LoadData("4_0_-1").GetTimeComplete(), time);

    for (const std::string& damaged :
         {std::string(), std::string("?!"), Base64::Encode("plain"), Zlib::CompressToBase64("{"),
          Zlib::CompressToBase64(R"({"timeComplete":"x"})")}) {
        Prefs::SetString("4_0_-1", damaged);
        EXPECT_EQ(PatrolPathTimerData::LoadData("4_0_-1").GetTimeComplete(), DateTime::MinValue()) << damaged;
    }
}

TEST(Gatekeeper, JudgesByItsMission) {
    using enum NpcDynamic::Verdict;
    Runtime runtime;
    UserBagDataRuntime& bag = DataManager::InstanceUserData().bag;
    bag.AddBadges(0);
    bag.AddBadges(1);
    bag.AddItem(ItemID::Ticket_1, 1);
    DataManager::InstanceOtherDataRuntime().tutFood = false;

    const std::pair<MissionType, NpcDynamic::Verdict> cases[] = {
        {MissionType::Win_gym_leader_1, ExplainAndPass},
        {MissionType::Win_gym_leader_2, ExplainAndPass},
        {MissionType::Win_gym_leader_3, Block},
        {MissionType::Ticket_Legend_0, Block},
        {MissionType::Ticket_Legend_1, ExplainAndPass},
        {MissionType::Complete_fight_tut_1, Block},
        {MissionType::Find_artifact, Block},
        {MissionType::Fishing, Block},
        {MissionType::Tut_bike, Block},
    };
    for (const auto& [mission, verdict] : cases) {
        EXPECT_EQ(NpcDynamic::CheckNpc(mission), verdict) << static_cast<int>(mission);
    }
}

TEST(WordWriting, TypesWholeLettersAndTagPairsAndCanBeSkipped) {
    Runtime runtime;
    Object& label = Object::Create("Label");
    label.Add<ui::Rect>();
    auto& text = label.Add<ui::Text>();
    auto& writer = label.Add<WordWriting>();
    writer.leadingChar = "_";
    writer.canSkip = true;

    int finished = 0;
    text.SetText("é<color=red>go</color>!abc");
    writer.ShowTextAnimator([&] { ++finished; });
    EXPECT_EQ(text.GetText(), "é_");
    while (text.GetText() == "é_") runtime.Step(0.02f);
    EXPECT_EQ(text.GetText(), "é<color=red>go</color>!_");

    writer.Skip();
    runtime.Run(0.15f);
    EXPECT_EQ(text.PlainText(), "égo!abc");
    EXPECT_EQ(finished, 1);
}

TEST(Cast, EverySpeciesCanBeMetInTheWild) {
    Runtime runtime;
    std::set<int> wild;
    for (int world = 0; world < 3; ++world) {
        for (const NPCDataConfig& npc :
             ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(world, StarterID::Fire)).npcDatas) {
            if (npc.npcType != NPCType::MonsterNormal && npc.npcType != NPCType::MonsterFollow) continue;
            for (const auto& monster : npc.npcDataConfig.monsters) wild.insert(monster.monster_id);
        }
    }
    for (const MonsterDataConfig& species : DataManager::MonsterRawDatas()) {
        EXPECT_TRUE(wild.contains(species.id)) << species.id;
    }
}

}  // namespace
}  // namespace wt

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <span>

#include "engine/platform/clock.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/world/characters/npc_controller.h"
#include "playtest/plays/story/guide.h"
#include "playtest/plays/story/new_game.h"
#include "playtest/plays/story/speech_watch.h"
#include "playtest/plays/story/story.h"
#include "playtest/plays/story/traveller.h"
#include "story_side_modes.h"

namespace wt::playtest {
namespace {

constexpr int kBadgeCollector = 0;  // The trophy for gym badges.
constexpr int kVioletBall = 71;
constexpr int kBallsForACatch = 4;  // A sure catch near level 50: each miss raises the next throw's chance.
constexpr int kBallsForTheLegend = 24;
constexpr int kVioletBallCoins = 150;
constexpr int kBlossomElk = 22;
constexpr double kNightSeconds = 14 * 3600;
constexpr int kEggLessonDone = 4;  // The egg lesson's last step.

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

int Stage(const UserMonsterDataRuntime& monster) {
    return ConfigTables::GetMonsterDataConfig(monster.id).StageAt(monster.level);
}

int EggsInBag() {
    int eggs = 0;
    for (const auto& item : User().bag.itemDatas) eggs += ConfigTables::IsEggItem(item.id) ? item.count : 0;
    return eggs;
}

/// The story plays on seed 1, or on the one that STORY_SEED gives, to try it on others.
DriverOptions StoryOptions() {
    DriverOptions options;
    if (const char* seed = std::getenv("STORY_SEED")) options.seed = std::strtoull(seed, nullptr, 10);
    return options;
}

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

const DailyRewardDataRuntime& Daily() {
    return DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime;
}

/// The story by touch alone, from an empty data folder and with no purchase. Numbers are the cast's ids. The way on is
/// the one that the people met point to; what the player does besides (the wild ones and trainers off the way, the side
/// modes, the training) is their own choice, made where a newcomer finds it.
class Story : public testing::Test {
protected:
    /// Every line said on the way could be read: none came under a cover or went before a reader had the time. And no
    /// gift's popup came after the last words that send the player on.
    void TearDown() override {
        EXPECT_THAT(speech_.Unread(), testing::IsEmpty());
        EXPECT_THAT(speech_.OutOfOrder(), testing::IsEmpty());
    }

    void PlayCloverVale(std::string_view starter) {
        NewGame(game, starter);
        start_ = Clock::Now();
        const UserMonsterDataRuntime& partner = User().GetFirstUnlockedMonster();
        starter_ = partner.uniqueID;
        std::string element = ConfigTables::GetMonsterDataConfig(partner.id).type;
        std::ranges::transform(element, element.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(element, starter) << "the partner chosen at creation";
        game.Stick({0, 1}, 2);
        traveller.Settle();
        traveller.PickApples();
        guide.HeardFrom(0);  // Mathew, in view of the start, who walks up to the player
        guide.FollowTo(3);
        BeatAll({4, 5});
        sideModes.SolveTheFarmLock();
        guide.FollowTo(6);
        // Off the way, after Erik: Farmer Bram, who sends those who come first to Erik, sends this one on to Tilly.
        guide.Seek(8);
        sideModes.PlayTheVillageGames();
        guide.FollowTo(9);
        sideModes.RaceInTheMeadow();
        BeatAll({21, 14, 12, 22});
        guide.FollowTo(24);
        BeatAll({13, 15, 26, 29});
        WinTheGym();
        ExpectTheOpeningLessonsDone();
        ExpectTheBadgeTrophyPays();
        sideModes.PlayWhatTheBadgeOpens();
        sideModes.RunTheRoad(guide.FollowTo("road"));
    }

    void PlayCoralQuay() {
        guide.Begin();
        BeatAll({30, 31});
        guide.FollowTo(3);
        sideModes.FishOffThePier();
        BeatAll({32});
        guide.FollowTo(4);
        ExpectAnEggHatches();  // Rollo's
        guide.FollowTo(2);
        BeatAll({33});
        guide.FollowTo(8);
        BeatAll({37});
        guide.FollowTo(10);
        BeatAll({38, 39});
        sideModes.DigUpTheRelic();
        guide.FollowTo(15);
        traveller.Train({37, 38, 39}, 22);
        guide.FollowTo(12);
        BeatAll({40, 41, 42});
        // The town crier calls to the duels in the red hall.
        sideModes.DuelInTheHall(Guide::Spot("hall"));
        traveller.Train({40, 41, 42}, 33);
        BeatAll({13});
        // The town's talk ("Electric Zephlins shock Water ones") tells what its gym fields.
        WinTheGym(Element::Water);
        sideModes.RunTheRoad(guide.FollowTo("road"));
    }

    /// `savings`: coins put by for later, which the food never takes.
    void PlayFrostpine(int savings = 0) {
        // And those for the balls that the gym's coach sends the player to buy.
        traveller.SaveCoins(savings + kBallsForACatch * kVioletBallCoins);
        ComeBackNextDay();
        guide.Begin();
        BeatAll({30, 31, 32});
        guide.FollowTo(3);
        BeatAll({33, 34});
        guide.FollowTo(6);
        BeatAll({37});
        guide.FollowTo(8);
        traveller.Train({32, 37}, 51);
        guide.FollowTo(14);
        BeatAll({10, 41, 40, 11});
        // "Fire is your friend here", the gym's coach says: the town's shop sells the balls for one.
        traveller.Use("Enter", Guide::Spot("shop"));
        traveller.Buy({0, 0.5f}, kVioletBall, kBallsForACatch);
        traveller.SaveCoins(savings);
        traveller.LeaveRoom();
        traveller.CatchOfElement({40, 41}, Element::Fire);
        traveller.Train({40, 41}, 58);
        WinTheGym();
    }

    /// The champion goes home for the legend of the grove, with balls from the village shop.
    void CatchTheGroveLegend() {
        traveller.Use("Travel", Guide::Spot("road_back"));
        traveller.Use("Travel", Guide::Spot("road_back"));
        traveller.Use("Enter", Guide::Spot("shop"));
        traveller.Buy({0, 0.5f}, kVioletBall, kBallsForTheLegend);
        traveller.LeaveRoom();
        guide.Seek(11);  // Wren, for the grove's ticket
        guide.FollowTo(28);
        traveller.Catch(27);
        EXPECT_NE(User().bag.GetMonsterDexData(kBlossomElk), nullptr);
        EXPECT_GT(User().GetUnlockedMonstersCount(kBlossomElk), 0);
    }

    static int Badges() { return User().bag.BadgesCount(); }

    Driver game{StoryOptions()};

private:
    void BeatAll(std::initializer_list<int> ids) {
        for (const int id : ids) traveller.Beat(id);
    }

    /// With the coins spent on food first, and a restart before leaving. Told the gym's element, the player feeds
    /// those that fare best against it. The gym is the one that the last pointer names.
    void WinTheGym(std::optional<int> element = std::nullopt) {
        traveller.RaiseFor(element);
        traveller.StockUp();
        guide.EnterAt("gym");
        const std::size_t before = traveller.Bouts().size();
        guide.FollowTo(0);  // the leader
        NoteTheBadge(std::span(traveller.Bouts()).subspan(before), Character(0).data.name);
        traveller.RaiseFor(std::nullopt);
        game.Restart();
        game.Boot();
        traveller.Settle();
        traveller.LeaveRoom();
    }

    /// Game time, which leaves out the nights away, and how hard won the leader's battle was.
    void NoteTheBadge(std::span<const Traveller::Bout> bouts, const std::string& name) {
        const double minutes = (Clock::Now() - start_).TotalSeconds() / 60 - awayMinutes_;
        // Before the leader come those of the gym's way in, between the tries the training's battles, and after the
        // win those of what it opens.
        int tries = 0;
        bool beaten = false;
        float healthLeft = 0;
        for (const Traveller::Bout& bout : bouts) {
            if (bout.opponent != name || beaten) continue;
            ++tries;
            beaten = bout.won;
            healthLeft = bout.healthLeft;
        }
        const std::string key = fmt::format("badge{}", Badges());
        RecordProperty(key + "Minutes", static_cast<int>(minutes));
        RecordProperty(key + "Tries", tries);
        RecordProperty(key + "HealthLeftPercent", static_cast<int>(healthLeft * 100));
        std::vector<int> levels;
        // A line-up entry keeps the level at which it was put in.
        for (const auto& entry : User().monsterLineup)
            levels.push_back(User().GetUnlockedMonter(entry.uniqueID)->level + 1);
        fmt::print(
            "{}: {:.0f} minutes; {} beaten on try {}, with {:.0f}% of the team's health left; line-up at "
            "levels {}; {} coins, {} food and {} diamonds left\n",
            key, minutes, name, tries, healthLeft * 100, fmt::join(levels, ","), User().coin, User().food,
            User().diamond);
    }

    /// Each lesson of the opening was followed to its end, the attack bar's and the skills' too.
    static void ExpectTheOpeningLessonsDone() {
        const OtherDataRuntime& flags = Flags();
        for (const bool pending : {flags.tutMove, flags.tutBattle, flags.tutSuperCrit, flags.tutSkill, flags.tutFood,
                                   flags.tutUpgrade, flags.tutMap, flags.tutCatch}) {
            EXPECT_FALSE(pending);
        }
    }

    /// By the first badge the starter has evolved and the daily lesson has paid out; the badge's trophy is due.
    void ExpectTheBadgeTrophyPays() {
        EXPECT_GT(Stage(*User().GetUnlockedMonter(starter_)), 0);
        EXPECT_EQ(Daily().reciveCount, 1);
        EXPECT_TRUE(Daily().hasClaimedRewardToday);

        const AchievementDataRuntime& trophy =
            DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(kBadgeCollector);
        ASSERT_TRUE(trophy.IsClaimable());
        const int diamonds = User().diamond;
        const int reward = trophy.CurrentStep().rewardAmmountOrExpired;
        traveller.ClaimTrophies();
        EXPECT_EQ(trophy.reciveReward, 1);
        EXPECT_GE(User().diamond, diamonds + reward);
    }

    void ExpectAnEggHatches() {
        const int monsters = User().UnlockedMonstersCount();
        ASSERT_GT(EggsInBag(), 0);
        traveller.HatchEggs();
        EXPECT_EQ(Flags().tutEgg, kEggLessonDone);
        EXPECT_EQ(EggsInBag(), 0);
        EXPECT_GT(User().UnlockedMonstersCount(), monsters);
    }

    /// A night away, and the next day's gift.
    void ComeBackNextDay() {
        game.Restart();
        game.Skip(kNightSeconds);
        awayMinutes_ += kNightSeconds / 60;
        game.Boot();
        traveller.Settle();
        ASSERT_FALSE(Daily().hasClaimedRewardToday);
        traveller.ClaimDaily();
        EXPECT_EQ(Daily().reciveCount, 2);
        EXPECT_TRUE(Daily().hasClaimedRewardToday);
    }

    SpeechWatch speech_{game};
    Traveller traveller{game};
    Guide guide{game, traveller, speech_};
    SideModes sideModes{game, traveller};
    DateTime start_{};
    double awayMinutes_ = 0;
    int starter_ = 0;
};

TEST_F(Story, ANewcomerWinsAllThreeBadges) {
    PlayCloverVale("fire");
    PlayCoralQuay();
    PlayFrostpine(kBallsForTheLegend * kVioletBallCoins);
    EXPECT_EQ(Badges(), 3);
    CatchTheGroveLegend();
}

class OtherStarters : public Story, public testing::WithParamInterface<const char*> {};

TEST_P(OtherStarters, WinAllThreeBadges) {
    PlayCloverVale(GetParam());
    EXPECT_EQ(Badges(), 1);
    PlayCoralQuay();
    EXPECT_EQ(Badges(), 2);
    PlayFrostpine();
    EXPECT_EQ(Badges(), 3);
}

INSTANTIATE_TEST_SUITE_P(Story, OtherStarters, testing::Values("water", "grass"));

}  // namespace
}  // namespace wt::playtest

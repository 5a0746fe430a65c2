#include <gtest/gtest.h>

#include "game/monsters/body/monster_controller.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

using care::User;

class UpgradeTest : public testing::Test {
protected:
    static constexpr int kCub = 27;

    UpgradeTest() {
        BootToHome(game);
        game.Device("ads", "pay");
    }

    static UserMonsterDataRuntime& Cub() { return *User().GetUnlockedMonter(kCub); }
    static int Purse() { return User().food + User().coin; }

    void OpenCub() {
        game.TapWhenReady("Upgrade");
        game.TapWhenReady("Monster27");
    }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(UpgradeTest, FastFeedingStopsAtTheGateAndEvolvingIsSaved) {
    const int evolvesAt = Cub().EvoLevel();
    Cub().level = evolvesAt - 2;
    OpenCub();
    game.TapWhenReady("FeedAll");
    game.Wait(2);
    ASSERT_EQ(Cub().level, evolvesAt - 1);

    const int purse = Purse();
    for (int i = 0; i < 200; ++i) game.TapIfReady("Feed");
    game.Until("Evolve");
    EXPECT_EQ(purse - Purse(), Cub().MaxProgress());
    EXPECT_EQ(Cub().level, evolvesAt - 1);

    const int coinsLeft = User().coin - DataManager::GetEvoCost(Cub().id, Cub().level).coin;
    game.TapWhenReady("Evolve");
    game.TapWhenReady("Next");
    EXPECT_TRUE(game.Sees("\"" + DataManager::GetMonsterName(Cub().id, evolvesAt) + "\""));
    game.Restart();
    game.Boot();
    EXPECT_EQ(Cub().level, evolvesAt);
    EXPECT_EQ(User().coin, coinsLeft);
    EXPECT_TRUE(User().bag.HasMonsterDex(Cub().id, 1));
}

TEST_F(UpgradeTest, LeavingInMidFlightLosesNoFeedAndLocksNoCard) {
    OpenCub();
    game.TapWhenReady("Feed");
    game.Tap("Release");
    EXPECT_FALSE(game.Sees("FragmentationPanel"));
    game.Tap("Back");
    EXPECT_EQ(Cub().progress, 1);
    game.Tap("Upgrade");
    EXPECT_TRUE(game.CanTap("Monster27"));
    game.Wait(2);
    EXPECT_EQ(Cub().progress, 1);
    EXPECT_FALSE(game.Sees("Token"));
}

TEST_F(UpgradeTest, ClosingTheScreenGivesBackItsCardForEveryMonster) {
    // Kept while the screen was shut, the cards of every screen grew with the collection for as long as one played.
    for (int i = 0; i < 40; ++i) User().AddMonster(kCub, 1);
    const auto cards = [] { return std::ssize(Scenes::FindAll<UpgradeMonsterCard>(Search::All)); };
    for (int i = 0; i < 2; ++i) {
        game.TapWhenReady("Upgrade");
        EXPECT_GE(cards(), User().UnlockedMonstersCount());
        game.TapWhenReady("Back");
        game.Step();
        EXPECT_EQ(cards(), 0);
    }
}

TEST_F(UpgradeTest, AnAdGivesOneLevelEvenWithFeedInTheAir) {
    User().food = 1;
    User().bag.RemoveAllItems({ItemID::Ads_Ticket});
    OpenCub();
    game.TapWhenReady("Feed");
    game.Tap("LevelUp");
    game.TapIfReady("WatchAd");
    game.Until([] { return Cub().level == 1; }, "the level");
    game.Wait(2);
    EXPECT_EQ(Cub().level, 1);
    EXPECT_EQ(Cub().progress, 0);
    EXPECT_TRUE(game.CanTap("Monster20"));
}

TEST_F(UpgradeTest, ReleasingTheFollowerPaysOnceAndFeedingGoesOn) {
    OpenCub();
    game.TapWhenReady("Follow");
    const int diamonds = User().diamond;
    game.TapWhenReady("Release");
    game.TapWhenReady("Confirm");
    EXPECT_FALSE(game.CanTap("Feed"));
    EXPECT_EQ(User().GetUnlockedMonter(kCub), nullptr);
    EXPECT_EQ(User().diamond, diamonds + CalculateReleaseReward(0, 0).diamonds);
    EXPECT_EQ(User().currentMonsterFollow, 20);

    game.TapWhenReady("CollectRewardPopup/Continue");
    game.TapWhenReady("Feed");
    game.Wait(2);
    EXPECT_EQ(User().GetUnlockedMonter(20)->progress, 1);
    EXPECT_FALSE(game.Sees("Monster27"));
}

TEST_F(UpgradeTest, TheNewFollowerComesAlongWhenTheWayHomeLeadsThroughTheShop) {
    OpenCub();
    for (const char* step : {"Follow", "UpgradeScreen/Food", "ShopScreenIAP/Back"}) game.TapWhenReady(step);
    EXPECT_EQ(GameplayManager::Instance()->monster->Id, Cub().id);
}

TEST_F(UpgradeTest, TheDoubleReleaseKeepsTheMonsterUntilTheAdHasPaid) {
    User().bag.RemoveAllItems({ItemID::Ads_Ticket});
    const int diamonds = User().diamond;
    const int purse = Purse();
    OpenCub();
    game.TapWhenReady("Release");
    for (const char* ad : {"close", "pay"}) {
        ASSERT_NE(User().GetUnlockedMonter(kCub), nullptr);
        game.Device("ads", ad);
        game.TapWhenReady("Double");
        game.Wait(1);
        game.TapIfReady("WatchAd");
        game.Wait(2);
    }
    game.TapWhenReady("CollectRewardPopup/Continue");
    EXPECT_EQ(User().GetUnlockedMonter(kCub), nullptr);
    EXPECT_EQ(User().diamond, diamonds + 2 * 1);
    EXPECT_EQ(Purse(), purse + 2 * (10 + 2));
}

}  // namespace
}  // namespace wt::playtest

#include <gtest/gtest.h>

#include "engine/ui/system/pointer_router.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "playtest/screens/tours.h"
#include "support/service_spy.h"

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

    /// A grid's worth of rows in view, and a few spare.
    static constexpr int kFewCards = 40;

    static UpgradeScreen& Screen() { return *GuiManager::Instance()->upgradeScreen; }
    static ui::RecyclingList& Grid() { return *Screen().monsterGrid; }
    static std::ptrdiff_t Cards() { return std::ssize(Scenes::FindAll<UpgradeMonsterCard>(Search::All)); }

    /// Of a common species, at levels spread among those of the profile.
    static void AddMonsters(int count) {
        for (int i = 0; i < count; ++i) User().AddMonster(Cub().id, i % 60);
    }

    /// Every card in view is drawn afresh from its slot: its monster, level, selection mark and size.
    static void ExpectCardsShowTheirSlots() {
        for (const auto& [slot, object] : Grid().AllShown()) {
            const UpgradeMonsterCard& card = object->Get<UpgradeMonsterCard>();
            const UserMonsterDataRuntime* monster = Screen().MonsterAt(slot);
            SCOPED_TRACE(slot);
            EXPECT_EQ(card.slot, slot);
            EXPECT_EQ(object->name, monster ? fmt::format("Monster{}", monster->uniqueID) : "EmptySlot");
            if (monster) {
                EXPECT_EQ(card.levelTxt->GetText(), std::to_string(monster->level + 1));
            }
            EXPECT_EQ(card.selected->IsActive(), slot == Screen().monsterSelected);
            EXPECT_GT(object->LocalScale().x, 0.9f) << "a card is left shrunk";  // A tapped one bounces a little.
        }
    }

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

TEST_F(UpgradeTest, AFewCardsServeAHugeCollectionAndAFarCardSelectsItsOwnMonster) {
    // A card for every monster owned made each showing cost memory in step with the collection.
    AddMonsters(300);
    const int far = 250;
    const int wanted = User().GetUnlockMonsterAt(far).uniqueID;
    for (int showing = 0; showing < 2; ++showing) {
        game.TapWhenReady("Upgrade");
        game.Wait(0.5f);
        EXPECT_LE(Cards(), kFewCards);
        game.Tap(game.DragIntoReach(Grid(), far));
        ExpectCardsShowTheirSlots();
        EXPECT_LE(Cards(), kFewCards);
        EXPECT_EQ(Screen().MonsterAt(Screen().monsterSelected)->uniqueID, wanted);
        EXPECT_EQ(Screen().monsterPanel->levelTxt->GetText(), std::to_string(User().GetUnlockMonsterAt(far).level + 1));

        // Back at the top, the card that showed the selection shows another monster, unmarked; far down again,
        // whichever card shows the selected monster is marked.
        for (const int slot : {0, far}) {
            game.DragIntoReach(Grid(), slot);
            ExpectCardsShowTheirSlots();
        }
        game.TapWhenReady("Back");
        game.Step();
        EXPECT_LE(Cards(), kFewCards);
    }
}

// The dot that says a monster can grow hangs on its card's corner, clear of the plate of its attack and health.
TEST_F(UpgradeTest, ACardsDotKeepsOffItsStats) {
    game.TapWhenReady("Upgrade");
    game.Wait(0.5f);
    int dots = 0;
    for (const auto& [slot, object] : Grid().AllShown()) {
        const UpgradeMonsterCard& card = object->Get<UpgradeMonsterCard>();
        if (!card.upgradeNotify->IsActiveInHierarchy()) continue;
        ++dots;
        const Area dot = card.upgradeNotify->Get<ui::Rect>().WorldArea();
        const Area stats = object->FindDeep("Stats")->Get<ui::Rect>().WorldArea();
        EXPECT_FALSE(ui::Meets(dot, stats, 0)) << object->name;
    }
    EXPECT_GT(dots, 0);
}

TEST_F(UpgradeTest, ACardThatScrollsIntoViewWhileFeedIsInTheAirIsLockedToo) {
    AddMonsters(60);
    game.TapWhenReady("Upgrade");
    game.TapWhenReady("FeedAll");
    const int below = 16;
    ASSERT_EQ(Grid().Shown(below), nullptr);
    Object& card = game.DragIntoReach(Grid(), below);
    ASSERT_TRUE(game.Sees("Token"));
    EXPECT_FALSE(card.Get<ui::Button>().interactable);
    game.Gone("Token");
    game.Wait(1);
    EXPECT_TRUE(game.CanTap(card.name));
}

TEST_F(UpgradeTest, ReleasingAFarMonsterTakesThatOneWhereverTheGridWasScrolled) {
    AddMonsters(200);
    const int slots = GridSlotCount(User().UnlockedMonstersCount());
    game.TapWhenReady("Upgrade");
    // In view, its card shrinks away; scrolled out of view, the card that showed it now shows another monster.
    for (const bool scrollBack : {false, true}) {
        const int far = 150;
        const int wanted = User().GetUnlockMonsterAt(far).uniqueID;
        const int owned = User().UnlockedMonstersCount();
        game.Tap(game.DragIntoReach(Grid(), far));
        if (scrollBack) game.DragIntoReach(Grid(), 0);
        game.TapWhenReady("Release");
        game.TapWhenReady("Confirm");
        game.TapWhenReady("CollectRewardPopup/Continue");
        EXPECT_EQ(User().GetUnlockedMonter(wanted), nullptr);
        EXPECT_EQ(User().UnlockedMonstersCount(), owned - 1);
        EXPECT_EQ(std::ssize(Screen().monsterCards), slots);
        EXPECT_EQ(std::ranges::count(Screen().monsterCards, wanted), 0);
        EXPECT_EQ(Screen().monsterCards.back(), -1);
        EXPECT_EQ(Screen().monsterSelected, 0);
        ExpectCardsShowTheirSlots();
    }
}

TEST_F(UpgradeTest, AnAdGivesOneLevelEvenWithFeedInTheAir) {
    User().food = 1;
    User().bag.RemoveAllItems({ItemID::Ads_Ticket});
    OpenCub();
    game.TapWhenReady("Feed");
    game.Tap("LevelUp");
    game.TapWhenReady("WatchAd");
    game.Until([] { return Cub().level == 1; }, "the level");
    game.Wait(2);
    EXPECT_EQ(Cub().level, 1);
    EXPECT_EQ(Cub().progress, 0);
    EXPECT_TRUE(game.CanTap("Monster20"));
}

// Feed all stays live while single feeds fly, shows what a tap costs now, and feeds the rest once they land.
TEST_F(UpgradeTest, FeedAllTappedWhileSingleFeedsFlyFeedsTheRestOnceTheyLand) {
    Cub().level = 5;
    Cub().progress = 0;
    const int need = Cub().MaxProgress();
    ASSERT_GT(need, 3);
    OpenCub();
    game.TapWhenReady("Feed");
    game.Tap("Feed");
    ASSERT_TRUE(game.Sees("Token"));
    EXPECT_TRUE(game.CanTap("FeedAll"));
    EXPECT_EQ(game.TextOf("FeedAll/Cost"), fmt::format("x{}", need - 2));
    const int purse = Purse();
    game.Tap("FeedAll");
    game.Wait(3);
    EXPECT_EQ(Cub().level, 6);
    EXPECT_EQ(Cub().progress, 0);
    EXPECT_EQ(purse - Purse(), need - 2);
}

// A button that is off says what is missing, in the shop's words.
TEST_F(UpgradeTest, AFeedOrEvolveButtonThatIsOffSaysWhatIsMissing) {
    Cub().level = Cub().EvoLevel() - 1;
    Cub().progress = Cub().MaxProgress();
    User().coin = User().diamond = 0;
    OpenCub();
    game.Until("Evolve");
    game.Wait(1);  // It came up under the finger that chose the monster.
    game.Tap("Evolve");
    game.Until("Toast");
    const bool paysCoins = DataManager::GetEvoCost(Cub().id, Cub().level).coin > 0;
    EXPECT_EQ(game.TextOf("Toast"), paysCoins ? "Not Enough Golds" : "Not Enough Diamonds");
    game.Wait(3);

    Cub().level = 5;
    Cub().progress = 0;
    User().food = User().coin = 0;
    game.Tap("Back");
    OpenCub();
    game.Until("Feed");
    game.Tap("Feed");
    game.Until("Toast");
    EXPECT_EQ(game.TextOf("Toast"), Cub().IsFoodCost() ? "Not Enough Food" : "Not Enough Golds");
}

// Where a price alone leaves it open, a line says what the buttons ask for: whether a full bar evolves now, and what
// that costs against what the purse holds; and that a level is fed with coins.
TEST_F(UpgradeTest, ALineSaysWhatTheButtonsAskFor) {
    struct Case {
        int level;
        bool full;
        int coins;
        const char* says;  ///< Nothing: no line.
    };
    const int gate = Cub().EvoLevel() - 1;
    const Case cases[] = {
        {gate, true, 0, "costs"},
        {gate, true, 100000, "evolve now"},
        {4, false, 100000, "coins"},  // A level paid in coins.
        {5, false, 100000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Cub().level = c.level;
        Cub().progress = c.full ? Cub().MaxProgress() : 0;
        User().coin = c.coins;
        User().diamond = 0;
        OpenCub();
        game.Wait(1);
        if (c.says) {
            EXPECT_NE(game.TextOf("TroughNote").find(c.says), std::string::npos) << game.TextOf("TroughNote");
            if (c.full) {
                EXPECT_NE(game.TextOf("TroughNote").find(fmt::format("Lv.{}", gate + 2)), std::string::npos);
            }
        } else {
            EXPECT_FALSE(game.Sees("TroughNote"));
        }
        game.Tap("Back");
    }
}

// Taps on Feed all that go on, quick or at a steady pace, after Level up has taken its place watch no ad: the finger
// was feeding, not asking for one.
class FeedAllUnderTaps : public UpgradeTest, public testing::WithParamInterface<float> {};

TEST_P(FeedAllUnderTaps, WatchNoAdOfTheLevelUpButtonInItsPlace) {
    const float betweenTaps = GetParam();
    const ServiceSpy spy;
    Cub().level = 5;
    Cub().progress = 0;
    (Cub().IsFoodCost() ? User().food : User().coin) = Cub().MaxProgress() + 1;
    User().bag.RemoveAllItems({ItemID::Ads_Ticket});
    OpenCub();
    game.Until("FeedAll");
    const Vec2 feedAll = game.TapPoint("FeedAll");
    game.Mash(
        feedAll, 20, [&] { return game.Sees("LevelUp"); }, betweenTaps);
    ASSERT_TRUE(game.Sees("LevelUp"));
    game.Mash(feedAll, 3 * betweenTaps, {}, betweenTaps);
    EXPECT_EQ(Cub().level, 6);
    EXPECT_FALSE(game.Sees("WatchAd"));
    EXPECT_TRUE(spy.Names("ads").empty());

    game.Wait(ui::PointerRouter::kRestSeconds);  // A finger at rest may take the button that is there now.
    game.Tap(feedAll);
    game.Until("WatchAd");
}

INSTANTIATE_TEST_SUITE_P(Paces, FeedAllUnderTaps, testing::Values(Driver::kImpatientTapSeconds, 1.5f, 2.0f));

// A finger that taps on at Feed all's spot at a steady pace, once the bar it fed is full, is still feeding: it spends
// none of the coins that the button now in that place asks for, an evolution's or those of a level fed with coins,
// until it has rested there. That button says what it costs.
TEST_F(UpgradeTest, TapsGoingOnAtFeedAllSpendNoCoinsThatTheButtonInItsPlaceAsks) {
    const auto fedWithApples = [](int level) {
        Cub().level = level;
        return Cub().IsFoodCost();
    };
    int applesThenCoins = 0;  // A level fed with apples before one fed with coins.
    while (!fedWithApples(applesThenCoins) || fedWithApples(applesThenCoins + 1)) ++applesThenCoins;
    ASSERT_LT(applesThenCoins + 1, Cub().EvoLevel() - 1);
    struct Case {
        const char* then;
        int level;
        const char* button;
    };
    const Case cases[] = {
        {"a level fed with coins", applesThenCoins, "FeedAll"},
        {"the evolution", Cub().EvoLevel() - 1, "Evolve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        Cub().level = c.level;
        Cub().progress = 0;
        User().food = User().coin = 100000;
        OpenCub();
        game.Until("FeedAll");
        const Vec2 feedAll = game.TapPoint("FeedAll");
        game.Tap(feedAll);
        game.Until([&] { return Cub().progress == Cub().MaxProgress() || Cub().level > c.level; }, "the bar full");
        game.Until(c.button);
        const std::vector<Sprite>& pictures = game.Find(std::string(c.button) + "/Cost")->Get<ui::Text>().sprites;
        ASSERT_FALSE(pictures.empty());
        EXPECT_EQ(pictures.front().Name(), "coin") << "as it comes up, what a tap on it costs";
        const int coins = User().coin;
        const int level = Cub().level;
        const int progress = Cub().progress;
        game.Mash(feedAll, 6, {}, 2);
        EXPECT_EQ(User().coin, coins);
        EXPECT_EQ(Cub().level, level);
        EXPECT_EQ(Cub().progress, progress);

        game.Wait(ui::PointerRouter::kRestSeconds);  // A finger at rest means the button that is there now.
        game.Tap(c.button);
        game.Wait(2);
        EXPECT_LT(User().coin, coins);
        game.Until([&] { return game.TapIfReady("Next") || game.CanTap("Back"); },
                   "the way back");  // Past an evolution.
        game.TapWhenReady("Back");
    }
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

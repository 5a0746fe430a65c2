/*
 * Checks that gift boxes, daily rewards, achievements and the item shop pay what they should, and
 * pay it once. The first test draws from a box with no screen at all; the others share a fixture
 * that boots an all-unlocked game, brings up a panel by a tap or by the game's own call, and
 * compares the player's data before and after. Where time matters, the device clock is skipped and
 * the game restarted.
 */
#include <gtest/gtest.h>

#include "engine/io/storage/prefs.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/events/gift_box/gift_box_controller.h"
#include "game/events/gift_box/gift_box_panel.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/ui/gui_manager.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

TEST(GiftBoxDraws, KeepTheirWeightsAndTheirPityAndSurviveADamagedRecord) {
    Runtime runtime;
    const GiftBoxController box{"test", {{-2, 1, 1, 4}, {-3, 1, 0, 1000}, {70, 1, 0, 1000}, {-1, 1, 75}, {71, 1, 25}}};
    // The box named test keeps its record under data_ plus its name. Text that does not parse must
    // not stop the draws.
    Prefs::SetString("data_test", "{broken");
    std::map<int, int> counts;
    int misses = 0;
    for (int opening = 0; opening < 500; ++opening) {
        for (const auto& item : box.Draw(10)) {
            ++counts[item.id];
            // Counts across openings as well as within one, so the box has to carry its own
            // counter from one Draw to the next. At most four misses in a row means that any five
            // draws in a row hold at least one -2.
            misses = item.id == -2 ? 0 : misses + 1;
            ASSERT_LE(misses, 4);
        }
    }
    // Weights 75 and 25 should come out at 3 to 1. The 5000 draws keep chance well inside the
    // tolerance, and the cast avoids an integer division.
    EXPECT_NEAR(static_cast<double>(counts[-1]) / counts[71], 3, 0.3);
    EXPECT_EQ(box.LoadData().GoldCounter, misses);
}

struct Rewards : testing::Test {
    Rewards() { BootToHome(game); }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    void TakeReward() { game.TapWhenReady("CollectRewardPopup/Continue"); }

    /// Restarts that much later, and taps a day of the daily screen. True when it paid.
    bool ClaimAfter(int hours, int day) {
        // Negative hours set the clock back: -72 skips by -259200 seconds.
        game.Skip(hours * 3600);
        game.Restart();
        BootToHome(game);
        game.TapWhenReady("Daily");
        game.TapWhenReady(fmt::format("Day{}", day));
        // Gives the popup one second and returns false instead of failing the test, since a
        // refused claim is an expected outcome. A popup that did come up is left open, and the
        // next call's restart clears it.
        return game.TryUntil([&] { return game.Sees("CollectRewardPopup"); }, 1);
    }

    void OpenShop(const ShopItemDataSO& stock) {
        // The stock is filled in before the screen shows.
        GuiManager::Instance()->shopScreen->InitShop(stock);
        GuiManager::Instance()->ShowShopScreen();
    }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(Rewards, ABoxGrantsOnceAndIsCountedOnce) {
    // One sum over four kinds of holdings, so an extra payout in any of them shows up, whichever
    // kind the box gives.
    const auto worth = [] { return User().coin + User().food + User().diamond + User().bag.GetItemCount(70); };
    Prefs::SetString("data_pack_0", R"({"GoldCounter":5,"DiamondCounter":0,"BallCounter":0})");
    const int before = worth();
    GuiManager::Instance()->ShowOpenBoxScreen(0, false, false, 1);
    // Asks for ten more boxes while the first is still up. The payout below must remain that of a
    // single box.
    GuiManager::Instance()->ShowOpenBoxScreen(0, false, false, 10);
    OpenGiftBox(game);
    EXPECT_EQ(worth(), before + GiftBoxController::OfKind(0).items[0].Amount);
    // The player has control again once the panel is gone.
    EXPECT_TRUE(game.CanTap("Joystick"));
}

TEST_F(Rewards, AnOpenedBoxNamesEachItemUnderItsTile) {
    // One box and ten fill different numbers of tiles, and each tile in use needs its own name.
    for (const int boxes : {1, 10}) {
        GuiManager::Instance()->ShowOpenBoxScreen(0, false, false, boxes);
        game.TapWhenReady("GiftBoxPanel/Open");
        game.Until("GiftBoxPanel/Continue");
        const GiftBoxPanel& panel = *GuiManager::Instance()->giftBoxScreen;
        for (int i = 0; i < boxes; ++i) {
            const std::string& name = panel.itemNames[i]->GetText();
            EXPECT_FALSE(name.empty()) << "tile " << i << " of " << boxes;
            EXPECT_TRUE(game.Sees(fmt::format("\"{}\"", name))) << name;
        }
        game.TapWhenReady("GiftBoxPanel/Continue");
    }
}

TEST_F(Rewards, TheDailyRewardFollowsTheCalendarAndStartsOverAfterAWeek) {
    EXPECT_TRUE(ClaimAfter(0, 1));
    // Hours add up from the first claim: 11 is still the same day and 13 is the next, so the clock
    // has to start between 11:00 and 13:00.
    EXPECT_FALSE(ClaimAfter(11, 2)) << "still the same day";
    EXPECT_TRUE(ClaimAfter(2, 2)) << "past midnight";
    EXPECT_FALSE(ClaimAfter(-72, 3)) << "the clock was set back";
    // The first 96 hours undo the 72 set back and end one day after the last claim. The later ones
    // leave gaps of four days, which must not break the row of days.
    for (int day = 3; day <= 7; ++day) EXPECT_TRUE(ClaimAfter(96, day));
    // After day 7 the first day comes round again, but not before the date has changed.
    EXPECT_FALSE(ClaimAfter(0, 1));
    EXPECT_TRUE(ClaimAfter(24, 1));
}

TEST_F(Rewards, ClaimAllPaysEveryStepOfEveryAchievementOnce) {
    int diamonds = User().diamond;
    // The id counts along with the configs, so each runtime record is matched to its config by
    // position.
    for (int id = 0; const AchievementDataConfig& config : DataManager::AchievementDataConfigs()) {
        // The last step's value is taken to complete all the steps before it as well, which holds
        // as long as they are listed in rising order.
        DataManager::InstanceAchievementData().GetAchievementCompleteDataRuntime(id++).completion =
            config.questConfigs.back().completeValue;
        for (const auto& step : config.questConfigs) {
            if (step.rewardType == BagAssetType::Diamond) diamonds += step.rewardAmmountOrExpired;
        }
    }
    game.TapWhenReady("\"Trophies\"");
    // One step is claimed alone before the rest are claimed together. The exact total then shows
    // that the joint claim does not pay that step again.
    game.TapWhenReady("Claim");
    TakeReward();
    game.TapWhenReady("\"Claim all\"");
    TakeReward();
    EXPECT_EQ(User().diamond, diamonds);
    EXPECT_FALSE(game.Sees("Claim"));
    EXPECT_FALSE(game.Sees("\"Claim all\""));
}

TEST_F(Rewards, TheItemShopTakesItsPriceOrItsAds) {
    using Payment = ShopItemDataSO::PaymentType;
    // Item 1 comes in twos for 30 coins, and item 2 singly for 2 ads.
    OpenShop({0, {{false, BagAssetType::Item, {{1, 2, false, Payment::Coin, 30}, {2, 1, false, Payment::Ads, 2}}}}});
    // Enough for one purchase only: 50 - 30 leaves 20, so the second tap must be refused and take
    // nothing.
    User().coin = 50;
    game.TapWhenReady("ShopBuyItem_Item_1");
    TakeReward();
    game.TapWhenReady("ShopBuyItem_Item_1");
    game.Until("\"Not Enough Golds\"");
    EXPECT_EQ(User().coin, 20);
    EXPECT_EQ(User().bag.GetItemCount(1), 2);

    // Holds the count expected after each tap: the first of the two ads grants nothing yet, the
    // second grants the item.
    for (const int owned : {0, 1}) {
        game.TapWhenReady("ShopBuyItem_Item_2");
        game.TapWhenReady("UseTicket");
        game.Wait(1);
        EXPECT_EQ(User().bag.GetItemCount(2), owned);
    }
    EXPECT_EQ(User().adsWatchedBikes[1], 0) << "zeroed with the grant, while its popup is still up";
}

// A card is as tall as what it shows: a shelf keeps no band for a loan's time that none of its cards shows, and a
// shelf that shows one has room for it over the price.
TEST_F(Rewards, ItemShopCardsAreAsTallAsWhatTheyShow) {
    using Payment = ShopItemDataSO::PaymentType;
    // Two shelves, one without a loan and one with, since the height is decided for a shelf and
    // not for the whole shop.
    OpenShop({0,
              {{false, BagAssetType::Item, {{1, 2, false, Payment::Coin, 30}}},
               {false, BagAssetType::Equipment, {{EquipmentID::Bicycle, 60, false, Payment::Coin, 30}}}}});
    game.Wait(0.5f);
    const auto card = [&](const char* name) -> ShopItemUI& { return game.Find(name)->Get<ShopItemUI>(); };
    const auto priceTop = [&](const char* name) {
        // The y axis points up, so max.y is the top edge of the price button and min.y the bottom
        // edge of a text.
        return game.Find(name)->FindDeep("Buy")->Get<ui::Rect>().WorldArea().max.y;
    };

    ShopItemUI& ball = card("ShopBuyItem_Item_1");
    // Divided by the design scale, so that the limit of 40 means the same at any window size.
    const float band = (ball.nameTxt->InkArea().min.y - priceTop("ShopBuyItem_Item_1")) / ui::DesignScale();
    EXPECT_LT(band, 40) << "units between the name and the price";

    ShopItemUI& bike = card("ShopBuyItem_Equipment_1");
    // Stops the test here if the time is hidden, as its position would then prove nothing.
    ASSERT_TRUE(bike.ammountOrExpiredTxt->Owner().IsActiveInHierarchy());
    EXPECT_GE(bike.ammountOrExpiredTxt->InkArea().min.y, priceTop("ShopBuyItem_Equipment_1"));
    // From the bottom up the order is price, time, name, with none overlapping the next.
    EXPECT_GE(bike.nameTxt->InkArea().min.y, bike.ammountOrExpiredTxt->InkArea().max.y);
}

}  // namespace
}  // namespace wt::playtest

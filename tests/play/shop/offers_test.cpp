/*
 * Plays the shop's offers from showing to paying: the single offer popups, the carousel, the daily
 * special pack and the rebate card. Purchases go through the store sheet and the reward popup as a
 * player would make them, and the goods are then read from the user data, in places after a
 * relaunch. Offers holds the shared steps, while the carousel's layout tests start a new game for
 * each window shape. Time is moved by skipping hours or by resetting the offers' cool-down, so no
 * test waits for it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/run/runtime.h"
#include "engine/io/storage/prefs.h"
#include "engine/render/pictures/sprite_atlas.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/store/store.h"
#include "game/shop/offers/random_pack_manager.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/rebate/rebate_card_popup.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "playtest/plays/modes/battle.h"

namespace wt::playtest {
namespace {

using enum ShopProductNames;

struct Offers : testing::Test {
    Offers() {
        game.Boot();
        // The ready profile rides every mount, and these offers sell them.
        User().bag.equipmentDatas.RemoveIf([](const auto& ride) { return ride.id >= EquipmentID::RideDragon; });
        // Written out at once, so that the rides stay removed when a test kills the game and
        // starts it again.
        DataManager::Instance()->SaveDataRuntime();
    }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static UserOfferScreen& Screen() { return *GuiManager::Instance()->userOfferScreen; }
    static ShopProductNames PackOfTheDay() {
        // The pack's state lives on the home screen's pack button; the current id is turned into
        // the product it sells.
        const auto& packs = GuiManager::Instance()->homeScreen->packBtn->Get<RandomPackManager>();
        return packs.packInfosTmp.at(packs.timeData.curPackID).shopProductName;
    }

    // Works for whatever has a Buy button beneath the given name, be it an offer, a carousel
    // slide, the special pack or the rebate card. It expects the purchase to end in the reward
    // popup and closes that too.
    void Buy(const std::string& popup) {
        game.TapWhenReady(popup + "/Buy");
        game.TapWhenReady("StoreSheet/Confirm");
        game.TapWhenReady("CollectRewardPopup/Continue");
        game.Wait(1);
    }

    void Relaunch() {
        // The game is killed rather than restarted, so what a test reads afterwards must have been
        // saved by then.
        game.KillAndRestart();
        game.Boot();
        game.Wait(1.1f);
    }

    /// Closes the offer that is up, and returns its id; -1 when there is none.
    int Dismiss() {
        for (int id = 0; id < OfferID::Count; ++id) {
            const auto& popup = Screen().userOfferPopups[id];
            // The list can have empty places, and the first active popup in order of id is the one
            // closed. Callers compare the id to learn which offer was up.
            if (!popup || !popup->IsActive()) continue;
            game.TapWhenReady(popup->Owner().name + "/Close");
            game.Wait(0.6f);
            return id;
        }
        return -1;
    }

    /// Ends a talk that is no checkpoint, with the cool-down over.
    static void Talk(UserType segment) {
        AdsController::Instance()->timeShowReOffer = 0;
        // Raises the event the offers listen to, so the test picks the user segment itself.
        FirebaseManager::Instance()->offerChosen.Emit({FirebaseManager::Offer::Kind::Again, 0, segment});
    }

    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(Offers, EachGrantsItsOwnGoodsForKeepsAndACancelGrantsNothing) {
    struct Case {
        int id;
        const char* popup;
        int coins, diamonds, legendBoxes, goldBalls, dice;
    };
    const auto wealth = [] {
        // The order here is that of the amounts in Case and of the sums built up in the loop
        // below; all three have to change together.
        return std::array{User().coin, User().diamond, User().bag.GetItemCount(ItemID::Legend_Chest),
                          User().bag.GetItemCount(ItemID::Ball_2), User().xmasEventData.monopolyDice};
    };
    auto expected = wealth();
    Screen().ShowScreen(OfferID::Dragon);
    game.TapWhenReady("DragonOffer/Buy");
    game.TapWhenReady("StoreSheet/Cancel");
    game.Wait(1);
    EXPECT_EQ(Dismiss(), OfferID::Dragon);
    EXPECT_EQ(wealth(), expected);

    // The expected wealth is carried from one offer to the next. After Starter and RemoveAds it
    // stands 1000 coins and 700 diamonds above the start, so goods granted twice or to the wrong
    // count show up at the offer that caused them.
    for (const Case& one : {Case{OfferID::Starter, "StarterOffer", 500, 200, 5, 0, 0},
                            {OfferID::RemoveAds, "RemoveAdsOffer", 500, 500, 0, 0, 0},
                            {OfferID::Map2, "Map2Offer", 800, 300, 0, 0, 0},
                            {OfferID::Map3, "Map3Offer", 2000, 600, 0, 0, 0},
                            {OfferID::Supply, "SupplyOffer", 3000, 500, 5, 5, 0},
                            {OfferID::Balls, "BallsOffer", 0, 0, 0, 50, 0},
                            {OfferID::Halloween, "HalloweenOffer", 0, 800, 5, 0, 0},
                            {OfferID::Dragon, "DragonOffer", 0, 500, 5, 0, 0},
                            {OfferID::Fox, "FoxOffer", 0, 800, 0, 0, 1000},
                            {OfferID::Reindeer, "ReindeerOffer", 0, 2000, 0, 0, 2000}}) {
        Screen().userOfferPopups[one.id]->Init(false);
        Buy(one.popup);
        expected = {expected[0] + one.coins, expected[1] + one.diamonds, expected[2] + one.legendBoxes,
                    expected[3] + one.goldBalls, expected[4] + one.dice};
        EXPECT_EQ(wealth(), expected) << one.popup;
    }
    // The reindeer is the last ride sold in the loop, and buying it also mounts it.
    EXPECT_EQ(User().currentVehicleID, EquipmentID::Christmas_RideRaindeer);
    EXPECT_EQ(GameplayManager::Instance()->worldSpeed, 1);
    Relaunch();
    EXPECT_EQ(wealth(), expected);
    EXPECT_TRUE(User().bag.GetEquipment(EquipmentID::RideDragon));

    Screen().ShowRemoveAdsOffer();
    Screen().ShowScreen(OfferID::RemoveAds);
    // Neither an offer already bought nor an id beyond the list may bring up a popup.
    Screen().ShowScreen(99);
    EXPECT_EQ(Dismiss(), -1);
}

TEST_F(Offers, TheCarouselGreetsAStartAndASwipeOverAButtonBuysNothing) {
    game.Restart();
    game.Until("Carousel");
    game.Wait(1);
    // While the carousel is up, a single offer must not open over it.
    Screen().ShowBallOffer();
    EXPECT_FALSE(game.Sees("BallsOffer"));

    const Vec2 center = game.Find("StarterSlide/Buy")->Get<ui::Rect>().WorldCenter();
    // The interface measures y from the bottom of the screen and the drag from the top, so y is
    // flipped: 200 on a screen 960 high becomes 760.
    const Vec2 button{center.x, wt::Screen::Size().y - center.y};
    game.Drag(button, button - Vec2(150, 0));
    game.Wait(1);
    EXPECT_FALSE(game.Sees("StoreSheet"));
    // The swipe began on the Buy button, yet it has to turn the page from 0 to 1 and open no store
    // sheet.
    EXPECT_EQ(Screen().currentOfferID, 1);
    Buy("DragonSlide");
    EXPECT_TRUE(Store::IsOwned(Dragon_ride));
    EXPECT_TRUE(game.CanTap("Joystick"));
}

/// Opens the carousel of offers in each shape of the window and hands it on.
void InEveryWindow(const std::function<void(Driver&, UserOfferScreen&)>& look) {
    for (const IVec2& window : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        DriverOptions options{.profile = "all-unlocked"};
        options.game.size = window;
        // The game lives for one round of the loop, so look must not keep the references it is
        // given.
        Driver game(options);
        game.Boot();
        UserOfferScreen& screen = *GuiManager::Instance()->userOfferScreen;
        screen.ShowAllUserOffer();
        game.Wait(1);
        look(game, screen);
    }
}

// The offers beside the middle one peek in by one sliver in every shape of the window, not by a strip of cut words.
TEST(Carousel, TheNeighbouringOffersPeekInByTheSameSliverInEveryWindow) {
    std::vector<float> peeks;
    InEveryWindow([&](Driver&, UserOfferScreen& screen) {
        float peek = 0;
        for (const Ref<UserOfferPopup>& slide : screen.userOfferPopupsSecondVersion) {
            // The middle slide is the one at full scale; its neighbours are drawn smaller, and
            // their visible part is what gets measured.
            if (!slide || !ui::IsVisible(slide->Owner()) || slide->Owner().LocalScale().x == 1) continue;
            const Area shown = ui::Intersect(slide->Owner().Get<ui::Rect>().WorldArea(), ui::ScreenArea());
            // A slide wholly off screen gives a negative width, which counts as 0. Dividing by the
            // design scale makes windows comparable: 60 pixels at a scale of 1.5 are 40 units.
            peek = std::max(peek, std::max(0.0f, shown.max.x - shown.min.x) / ui::DesignScale());
        }
        peeks.push_back(peek);
    });
    EXPECT_GT(peeks[0], 30) << "a sliver says there are more";
    for (const float peek : peeks) EXPECT_NEAR(peek, peeks[0], 8);
}

// An offer with two lines of goods is as clear of the carousel's ribbon as one with a single line: its own title
// hangs whole beneath it rather than tucking under its foot.
TEST(Carousel, EachOffersTitleHangsClearBeneathTheCarouselsRibbon) {
    InEveryWindow([](Driver& game, UserOfferScreen& screen) {
        const Object* heading = game.Find("Carousel/Ribbon");
        ASSERT_TRUE(heading);
        // With y pointing up, the foot of the ribbon is its smallest y and the top of a title its
        // largest. A foot at 700 and a title top at 650 leave a gap of 50 pixels, before scaling.
        const float foot = heading->Get<ui::Rect>().WorldArea().min.y;
        for (size_t page = 0; page < screen.userOfferPopupsSecondVersion.size(); ++page) {
            for (const Ref<UserOfferPopup>& slide : screen.userOfferPopupsSecondVersion) {
                if (!ui::IsVisible(slide->Owner()) || slide->Owner().LocalScale().x != 1) continue;
                const Object* title = slide->Owner().FindDeep("Ribbon");
                ASSERT_TRUE(title);
                const float gap = (foot - title->Get<ui::Rect>().WorldArea().max.y) / ui::DesignScale();
                EXPECT_GT(gap, 24) << slide->Owner().name << " in a window of " << wt::Screen::Size().x << "x"
                                   << wt::Screen::Size().y;
            }
            // Turns one page per round, so as many rounds as there are slides bring each to the
            // middle.
            screen.FromRightToLeft();
            game.Wait(1);
        }
    });
}

TEST_F(Offers, TalksWalkTheSequenceOncePerCoolDown) {
    DataManager::InstanceUserOffer().checkpointsPassed = {true, false, true};
    Talk(UserType::UserIAP1);
    EXPECT_EQ(AdsController::Instance()->timeShowReOffer, 1800);
    EXPECT_EQ(Dismiss(), OfferID::Reindeer);
    EXPECT_EQ(Dismiss(), -1) << "one offer must not lead to the next";
    // The cool-down of 1800 has just begun, so asking again directly brings nothing.
    Screen().ShowReoffer(UserType::UserIAP1);
    EXPECT_EQ(Dismiss(), -1);

    // Each talk takes up the sequence where the last one left it, until it is used up and gives
    // -1. The braces turn the ids into plain ints, since the list needs elements of a single type.
    for (int expected : {int{OfferID::Halloween}, int{OfferID::Starter}, -1}) {
        Talk(UserType::UserIAP1);
        EXPECT_EQ(Dismiss(), expected);
    }
}

TEST_F(Offers, BallsBoughtMidCatchCanBeThrownAtOnce) {
    // Adding the negative of the current count empties the stock, so the ball thrown later must
    // come from the purchase.
    User().bag.AddItem(ItemID::Ball_2, -User().bag.GetItemCount(ItemID::Ball_2));
    StartSparring({.enemies = {{26, 4}}, .wild = true});
    FightUntil(game, "Catch");
    game.TapWhenReady("Catch");
    game.TapWhenReady("OfferBall");
    Buy("BallsOffer");
    // The callback that leads back into the catch must be used up, or a later purchase outside a
    // fight would run it again.
    EXPECT_FALSE(*UserOfferPopup::BuyBallCallback);
    game.TapWhenReady("EpicBall");
    ASSERT_EQ(Fight(game), BattleResult::Caught);
    // The offer brings 50 balls, and the catch took one throw.
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Ball_2), 49);
}

TEST_F(Offers, LeadToTheShopsFreeBoxAndTheShopLeadsToRemovingAds) {
    game.TapWhenReady("Shop");
    // Asks the shop for the pack directly; it answers by opening the offer for removing ads, which
    // is then bought.
    GuiManager::Instance()->shopScreenIAP->OnClick_BuyPack(remove_ads);
    Buy("RemoveAdsOffer");
    EXPECT_FALSE(game.Sees("ShopScreenIAP/remove_ads"));
    game.TapWhenReady("Back");

    Screen().ShowScreen(OfferID::LuckyBox);
    game.TapWhenReady("LuckyBoxOffer/Open");
    game.Until("GiftBoxPanel");
    game.Wait(1);
    EXPECT_EQ(GameplayManager::Instance()->worldSpeed, 0);
}

// Their monsters are the largest pictures of the home screen's popups, and too slow to paint on the tap that opens one.
TEST_F(Offers, ThePopupsOfLargeMonstersPaintNoPortraitAsTheyOpen) {
    game.Wait(1);
    // Draws the home screen once, so that its own pictures are not counted against the popup.
    Renderer::DrawFrame();
    for (const auto& [button, popup, close] :
         {std::tuple{"HomeScreen/Packs", "SpecialPack", "SpecialPack/Close"},
          std::tuple{"HomeScreen/Rebate", "RebateCardPopup", "RebateCardPopup/Close"}}) {
        const std::size_t before = Runtime::Get<SpriteAtlas>().Measure().slowPaints;
        game.Tap(button);
        game.Wait(1);
        ASSERT_TRUE(game.Sees(popup));
        // Pictures are painted while frames are drawn, so a few frames are drawn with the popup
        // open before the count is compared.
        for (int i = 0; i < 3; ++i) {
            game.Step();
            Renderer::DrawFrame();
        }
        EXPECT_EQ(Runtime::Get<SpriteAtlas>().Measure().slowPaints, before) << popup;
        game.Tap(close);
        game.Wait(1);
    }
}

TEST_F(Offers, TheSpecialPackTurnsDailyAndSellsTheStarterOnce) {
    game.Wait(1.1f);
    EXPECT_EQ(PackOfTheDay(), Starter_special);
    // An hour short of a full day, the pack must still be the same.
    game.Skip(23 * 3600);
    Relaunch();
    EXPECT_EQ(PackOfTheDay(), Starter_special);

    const int diamonds = User().diamond;
    game.TapWhenReady("Packs");
    Buy("SpecialPack");
    Relaunch();
    EXPECT_EQ(User().diamond, diamonds + 300);
    // Buying the starter moves on to the next pack at once, and from then on each skipped day
    // brings another without a relaunch. The starter does not come back among them.
    for (auto expected : {Remove_ads_special, Apple_special, Ball_master_special, Diamond_special}) {
        EXPECT_EQ(PackOfTheDay(), expected);
        game.Skip(24 * 3600);
        game.Wait(1.1f);
    }

    // A saved time that cannot be read must not keep the game from starting or leave it without a
    // pack.
    Prefs::SetString("special_pack_time", "damaged");
    Prefs::Save();
    Relaunch();
    EXPECT_EQ(PackOfTheDay(), Diamond_special);
}

TEST_F(Offers, TheRebatePaysOnceADayOnlyWithTheCardAndTheCardIsSoldOnce) {
    const int diamonds = User().diamond;
    game.TapWhenReady("Rebate");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Sees("RebateCardPopup/Claim"));
    EXPECT_FALSE(game.CanTap("RebateCardPopup/Claim"));
    // The button is shown but disabled without the card, so the handler is called directly: it
    // must pay nothing and must not use up the day's claim.
    GuiManager::Instance()->rebateCardPopup->OnClick_Claim();
    EXPECT_EQ(User().diamond, diamonds);
    EXPECT_FALSE(User().subpackClaimed);

    Buy("RebateCardPopup");
    game.TapWhenReady("RebateCardPopup/Claim");
    game.TapWhenReady("CollectRewardPopup/Continue");
    // The second claim of the day must add nothing, so the total stays at a single payment of 75.
    game.TapWhenReady("RebateCardPopup/Claim");
    EXPECT_EQ(User().diamond, diamonds + 75);

    game.Restart();
    game.Boot();
    game.TapWhenReady("Rebate");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Sees("RebateCardPopup/Claim"));
    // With the card owned and the day's rebate taken, there is nothing left to claim or to buy
    // until a day has passed; the next claim then brings the total to 150.
    EXPECT_FALSE(game.Sees("RebateCardPopup/Buy"));
    game.Skip(24 * 3600);
    game.Restart();
    game.Boot();
    game.TapWhenReady("Rebate");
    game.TapWhenReady("RebateCardPopup/Claim");
    EXPECT_EQ(User().diamond, diamonds + 150);
}

}  // namespace
}  // namespace wt::playtest

/*
 * Plays the shop's screens through a driven game and checks the purse, the bag and the labels
 * after purchases, box openings, jumps of the clock and the shop's lesson. Most tests go in
 * through the fixture, which boots to the home screen and opens one tab of the shop. Where a
 * button would hide the case, a test calls the screen's own handler or writes the records
 * directly. Restarts and kills stand between an action and its check where the result has to come
 * from saved data.
 */
#include <gtest/gtest.h>

#include "engine/io/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/shop/offers/random_pack_manager.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/pack_shop/box_panels.h"
#include "game/shop/pack_shop/pack_timer_panel.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_ui.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

using enum ShopProductNames;

constexpr double kDaySeconds = 24 * 3600;

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

// Looked up on each call, since the tests restart the game midway and a check after a restart has
// to read the screen of that run.
ShopScreenIAP& Shop() {
    return *GuiManager::Instance()->shopScreenIAP;
}

class PackShop : public testing::Test {
protected:
    // Boots first, so it can be called at the start of a test and again after a restart.
    void Enter(const std::string& tab) {
        BootToHome(game);
        game.Tap("HomeScreen/Shop");
        game.TapWhenReady("ShopScreenIAP/" + tab);
        game.Wait(1.1f);
    }

    // For a button that leads straight to the box. Where an ad stands between, the test taps the
    // box's button itself and passes the ad's button here.
    void OpenBoxWith(std::string_view button) {
        game.TapWhenReady(button);
        FinishBox();
    }

    // Expects the box's panel to be on its way up already, whichever button brought it.
    void FinishBox() {
        game.TapWhenReady("GiftBoxPanel/Open");
        game.TapWhenReady("GiftBoxPanel/Continue");
        game.Wait(1.1f);
    }

    // The test framework builds a new fixture for each test, so each has its own game on this
    // profile.
    Driver game{{.profile = "all-unlocked"}};
};

TEST_F(PackShop, OnlyAPaidPackIsGrantedAndItSurvivesAKill) {
    Enter("Packs");
    const int diamonds = User().diamond;
    const int boxes = User().bag.GetItemCount(ItemID::Legend_Chest);
    for (const char* outcome : {"cancel", "fail", "buy"}) {
        // Checked at the head of each round, so it judges the outcome before: the second round
        // shows that a cancel gave nothing, the third that a failure gave nothing. What the
        // purchase gave is checked after the kill.
        EXPECT_EQ(User().diamond, diamonds);
        game.Device("store", outcome);
        game.TapWhenReady("ShopScreenIAP/starter_pack/Buy");
        game.Wait(0.2f);
    }
    EXPECT_FALSE(game.Sees("ShopScreenIAP/starter_pack"));
    game.KillAndRestart();
    game.Boot();
    EXPECT_EQ(User().diamond, diamonds + 1000);
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Legend_Chest), boxes + 5);
    Enter("Packs");
    EXPECT_FALSE(game.Sees("ShopScreenIAP/starter_pack")) << "the starter pack is sold once";
    EXPECT_FALSE(GuiManager::Instance()->userOfferScreen->userOfferPopups[OfferID::Starter]->IsForSale());
}

TEST_F(PackShop, ARideIsMountedAndRemovedAdsAreNotSoldAgain) {
    Enter("Packs");
    // Rides from the fox's id up leave the bag, so that the fox can be bought here and is not
    // owned beforehand.
    User().bag.equipmentDatas.RemoveIf([](const auto& ride) { return ride.id >= EquipmentID::Christmas_RideFox; });
    DataManager::Instance()->SaveDataRuntime();
    game.Device("store", "buy");
    const int dice = User().xmasEventData.monopolyDice;
    Shop().OnClick_BuyPack(Christmas_RidingFox);
    game.Wait(1);
    EXPECT_EQ(User().currentVehicleID, EquipmentID::Christmas_RideFox);
    EXPECT_EQ(User().xmasEventData.monopolyDice, dice + 1000);

    BuyPack(OfferPack(Remove_ads_special));
    game.Wait(1);
    game.Restart();
    Enter("Packs");
    EXPECT_FALSE(game.Sees("ShopScreenIAP/remove_ads"));
    // Panels stand in the order of the product list, so a product's place in the list is also its
    // panel's index.
    const auto onSale = [](ShopProductNames product) {
        return Shop()
            .shopPanels
            .at(std::ranges::find(ShopScreenIAP::kShopProducts, product) - ShopScreenIAP::kShopProducts.begin())
            ->IsActive();
    };
    EXPECT_FALSE(onSale(Christmas_RidingFox)) << "a mount owned for good is not sold again";
    // The other ride, not bought, must stay on sale; otherwise a shop that hid every ride would
    // pass the check above.
    EXPECT_TRUE(onSale(Christmas_RidingRaindeer));
    const auto& offers = GuiManager::Instance()->userOfferScreen->userOfferPopups;
    EXPECT_FALSE(offers[OfferID::Fox]->IsForSale());
    EXPECT_TRUE(offers[OfferID::Reindeer]->IsForSale());
}

TEST_F(PackShop, CoinsCostExactlyTheirPrice) {
    Enter("Items");
    const int coins = User().coin;
    // One diamond short. The handler is called directly, so the refusal tested is its own and not
    // that of a disabled button.
    User().diamond = ShopScreenIAP::kCoinPrices[3] - 1;
    Shop().OnClick_BuyCoin(3);
    EXPECT_EQ(User().coin, coins);
    ++User().diamond;
    // The diamond was added to the records behind the screen's back, so the shop has to refresh
    // before its button is tapped.
    Shop().RefreshChest();
    // Buttons are numbered from 1 and prices from 0, so Coin4 sells at the price of index 3.
    // Ending on exactly 0 diamonds also shows that the refused try took none.
    game.Tap("Coin4/Buy");
    game.Wait(1);
    EXPECT_EQ(User().coin, coins + 1200);
    EXPECT_EQ(User().diamond, 0);
    EXPECT_FALSE(Shop().coinBtns[0]->interactable);
}

TEST_F(PackShop, OwnedBoxesAreUsedOnlyWhenThereAreEnough) {
    Enter("Boxes");
    auto& bag = User().bag;
    // Brings the count to 3 whatever the profile holds: a bag with 1 gets 2 more, one with 5 gets
    // -2.
    bag.AddItem(ItemID::Epic_Chest, 3 - bag.GetItemCount(ItemID::Epic_Chest));
    User().diamond = 270;
    Shop().RefreshChest();
    EXPECT_EQ(game.TextOf("RareBox/OpenOne"), "Open 1/3");
    // Three boxes do not cover ten, so the whole price of 270 is paid in diamonds and the three
    // stay in the bag.
    game.Tap("RareBox/OpenTen");
    game.Wait(1);
    EXPECT_EQ(User().diamond, 0);
    EXPECT_EQ(bag.GetItemCount(ItemID::Epic_Chest), 3);
    FinishBox();
    game.Tap("RareBox/OpenOne");
    // With no diamonds left, the single opening can only use an owned box, and it is taken at the
    // tap, before the box's panel is gone through.
    EXPECT_EQ(bag.GetItemCount(ItemID::Epic_Chest), 2);
}

TEST_F(PackShop, FreeBoxesAndSalesFollowTheClockAcrossRestarts) {
    game.Boot();
    // Both saved strings are made unreadable while the game runs. After the restart the shop must
    // still open and offer its free box.
    Prefs::SetString("gift_data", "damaged");
    Prefs::SetString("iap_supply_time", "damaged");
    game.Restart();
    Enter("Boxes");
    OpenBoxWith("NormalBox/OpenFree");
    EXPECT_FALSE(Shop().HasDot());
    game.Device("ads", "pay");
    // With the free opening spent, the same button now leads to the ad.
    game.Tap("NormalBox/OpenFree");
    OpenBoxWith("TicketController/WatchAd");

    game.Skip(600);
    game.Restart();
    Enter("Boxes");
    EXPECT_EQ(game.TextOf("NormalBox/OpenFree"), "Free (9/10)");
    EXPECT_EQ(Shop().supplyTimer->timerTxt->GetText(), "06d 23h");

    // Sets the stored count of ad openings to zero. The box must still read as open by its timer,
    // with the ad's dot off.
    GiftItemTimerPanel::GiftTimeData::LoadData("gift_data").SetTotalAdsOpenComplete("gift_data", 0);
    game.Restart();
    Enter("Boxes");
    EXPECT_EQ(Shop().timerPanel->timerText->GetText(), "<sprite=0> Open now");
    EXPECT_FALSE(Shop().timerPanel->hasAdsDot());

    game.Skip(30 * kDaySeconds);
    game.Restart();
    Enter("Boxes");
    EXPECT_EQ(game.TextOf("NormalBox/OpenFree"), "Free (10/10)");
    EXPECT_EQ(Shop().supplyTimer->ProductOnSale(), supply_sale2);
    EXPECT_EQ(Shop().supplyTimer->timerTxt->GetText(), "02d 23h");
}

TEST_F(PackShop, AClockSetBackRefillsNothingAndTurnsNothing) {
    const auto specialPack = [] {
        return GuiManager::Instance()->homeScreen->packBtn->Get<RandomPackManager>().timeData.curPackID;
    };
    // A negative time sets the clock back. The game is killed and started anew, so what the shop
    // shows afterwards comes from its saved times.
    const auto returnAfter = [&](double seconds) {
        game.Skip(seconds);
        game.KillAndRestart();
        BootToHome(game);
        game.Wait(1.1f);
        game.Tap("HomeScreen/Shop");
        game.TapWhenReady("ShopScreenIAP/Boxes");
        game.Wait(1.1f);
    };
    BootToHome(game);
    game.Wait(1.1f);
    const int pack = specialPack();
    Enter("Boxes");
    OpenBoxWith("NormalBox/OpenFree");

    returnAfter(-10 * kDaySeconds);
    EXPECT_FALSE(Shop().HasDot());
    // Ten days back and then ten days and 600 seconds on leave the clock 600 seconds past the
    // start. The labels must therefore be those of a plain wait of 600 seconds, with the count at
    // 9 and not refilled to 10.
    returnAfter(10 * kDaySeconds + 600);
    EXPECT_EQ(game.TextOf("NormalBox/OpenFree"), "Free (9/10)");
    EXPECT_EQ(Shop().supplyTimer->ProductOnSale(), supply_sale1);
    EXPECT_EQ(Shop().supplyTimer->timerTxt->GetText(), "06d 23h");

    GiftItemTimerPanel::GiftTimeData::LoadData("gift_data").SetTotalAdsOpenComplete("gift_data", 0);
    game.Restart();
    Enter("Boxes");
    EXPECT_EQ(Shop().timerPanel->timerText->GetText(), "<sprite=0> Open now");
    EXPECT_FALSE(Shop().timerPanel->hasAdsDot());
    EXPECT_EQ(specialPack(), pack);
}

TEST_F(PackShop, TheLessonLeadsToAFreeBoxAndEndsOnLeaving) {
    BootToHome(game);
    int ends = 0;
    GuiManager::Instance()->homeScreen->ShowShopTut([&] { ++ends; });
    for (int step = 0; step < 3; ++step) {  // The shop, its tab of boxes, the free one.
        // Each step is tapped through the same hole, so its name cannot tell one step from the
        // next. The wait gives the lesson time to move on.
        game.Wait(1.5f);
        game.TapWhenReady("TutUI/Hole/TapArea");
    }
    FinishBox();
    // Opening the box does not end the lesson; going back out of the shop does, and just once.
    EXPECT_EQ(ends, 0);
    game.Tap("ShopScreenIAP/Back");
    EXPECT_EQ(ends, 1);
}

// A lesson that ends before its last tap, as one that another screen's lesson puts away, leaves the boxes no band of
// bare room over their first once the player turns the pages.
TEST_F(PackShop, ALessonLeftOnTheWayLeavesTheBoxesNoRoomForItsWords) {
    BootToHome(game);
    GuiManager::Instance()->homeScreen->ShowShopTut({});
    for (int step = 0; step < 2; ++step) {  // The shop, and its tab of boxes.
        game.Wait(1.5f);
        game.TapWhenReady("TutUI/Hole/TapArea");
    }
    game.Wait(1.5f);
    // The room must be there first, or the last check would pass without showing anything.
    ASSERT_TRUE(Shop().lessonRoom->IsActive());
    GuiManager::Instance()->tut->Hide();
    game.Tap("ShopScreenIAP/Packs");
    game.TapWhenReady("ShopScreenIAP/Boxes");
    EXPECT_FALSE(Shop().lessonRoom->IsActive());
}

}  // namespace
}  // namespace wt::playtest

/*
 * Shows the home screen, its locked modes and the overlays that can lie over it. After BootToHome
 * has cleared the screen, many of them are opened by calling the game's own objects instead of
 * playing up to them. Visit then waits, looks and taps the way out, so that one popup is gone
 * before the next is opened. The tours change the user data and the device's settings as they go,
 * so later steps start from what earlier ones left.
 */
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/minigames/race/race_area.h"
#include "game/services/ads/screens/ad_offer_popup.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/rating/rate_popup.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/overlays/intro_panel.h"
#include "game/ui/popups/cheat_popup.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "playtest/screens/crowds.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

namespace {

constexpr float kSettleSeconds = 0.7f;

/// Coins of one amount, food and diamonds of the other.
void SetMoney(int coins, int others) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    // The game offers adding, so the difference is added: going from 60,000 coins to 53,000 adds
    // -7,000. Each amount is read just before its own change, so the result does not depend on
    // what the player had.
    user.AddCoin(coins - user.coin, 0, "");
    user.AddFood(others - user.food, 0, "");
    user.AddDiamond(others - user.diamond, 0, "");
}

/// Looks at what has just been opened, and leaves it by `exit`.
void Visit(Driver& game, const Look& look, const std::string& screen, std::string_view exit) {
    // Tap does not wait for its target as TapWhenReady does, so `exit` must be ready within this
    // time.
    game.Wait(kSettleSeconds);
    look(screen);
    game.Tap(exit);
    // Lets the closing finish before the caller opens something else.
    game.Wait(kSettleSeconds);
}

}  // namespace

void TourHome(Driver& game, const Look& look) {
    BootToHome(game);
    HomeScreen& home = *GuiManager::Instance()->homeScreen;
    // Turned on by hand, so that the look at the home screen has this button too.
    home.goInsideBtn->SetActive(true);
    LookAfter(game, look, kSettleSeconds, "home");
    // Counters of five and of seven digits, which must neither touch their icons nor reach the gear.
    SetMoney(53'000, crowds::kMostMoney);
    LookAfter(game, look, kSettleSeconds, "home-53k");
    SetMoney(crowds::kMostMoney, 53'000);
    // The way out of one look may be the way into the next: this tap opens the settings, and the
    // one below opens the reset popup.
    Visit(game, look, "home-most", "Settings");
    Visit(game, look, "settings", "SettingPopup/Reset");
    game.Until("\"Yes, I want to reset all game!\"");
    Visit(game, look, "reset", "ResetPopup/Cancel");
    // Cancel closed only the reset popup; the settings are still open beneath it.
    game.Tap("SettingPopup/Close");
    game.Wait(kSettleSeconds);

    home.OnClick_ComingSoon();
    Visit(game, look, "coming-soon", "ComingSoonPopup/Close");
    home.offerPopup->Owner().SetActive(true);
    Visit(game, look, "ad-offer", "AdOfferPopup/Close");
    home.ratePopup->Show();
    Visit(game, look, "rate", "\"Later\"");
    home.completeRacePopup->Show();
    Visit(game, look, "races-done", "\"Hooray\"");
    home.cheatPopup->OnButtonClick_Show();
    Visit(game, look, "debug", "CheatPopup/Close");
}

void TourLockedHome(Driver& game, const Look& look) {
    BootToHome(game);
    HomeScreen& home = *GuiManager::Instance()->homeScreen;
    home.moveTut->SetActive(true);
    // The signs under the hint fade as it comes up.
    LookAfter(game, look, 0.25f, "home");
    // The hint must be away before the buttons of the modes are tapped.
    home.OnClick_HideTutMove();
    // One word makes three names: "PvP" taps HomeScreen/PvP, names the look, and leaves by
    // PvPLocked/Close.
    for (const std::string mode : {"PvP", "Tower", "Event"}) {
        game.Tap("HomeScreen/" + mode);
        Visit(game, look, mode, mode + "Locked/Close");
    }
    // The two pointers are shown one after the other without a tap between them, so there is no
    // Visit here.
    home.ShowAchievementTut({});
    game.Wait(1);
    look("pointer-left");
    home.ShowBikeTut();
    game.Wait(1);
    look("pointer-right");
}

void TourOverlays(Driver& game, const Look& look) {
    using Row = CollectRewardPopup::Item;
    BootToHome(game);
    GuiManager& gui = *GuiManager::Instance();

    // The list is kept and grows from one popup to the next: one row here, five in "reward-few",
    // and a bicycle and all the potions on top in "reward-many".
    std::vector<Row> rows = {{false, -1, 250, BagAssetType::Coin}};
    gui.collectionPopup->Show(rows);
    Visit(game, look, "reward", "CollectRewardPopup/Continue");
    rows.push_back({true, StarterID::Fire, 11});
    rows.push_back({false, ItemID::Artifact, 1});
    rows.push_back({false, ItemID::Map, 1});
    rows.push_back({false, EggID::EggGreen, 2, BagAssetType::Egg});
    gui.collectionPopup->Show(rows);
    Visit(game, look, "reward-few", "CollectRewardPopup/Continue");
    rows.push_back({false, EquipmentID::Bicycle, 1500, BagAssetType::Equipment});
    // Counts through the ids from the first potion to the last, so these must stay consecutive.
    // The amounts differ with the id.
    for (int id = ItemID::Potion_Attack_1; id <= ItemID::Potion_Crit_3; ++id) rows.push_back({false, id, id * 5});
    gui.collectionPopup->Show(rows);
    Visit(game, look, "reward-many", "CollectRewardPopup/Continue");
    // The crowded states: the longest names and the largest numbers, one line full, one more, and every slot.
    constexpr int kLongestNamed = 8;  // Its champion's name, at the highest level.
    constexpr int kReindeer = 11;     // The longest name of all equipment, shown when it is for ever.
    // Five rows here; the diamonds pushed after the first look make the sixth.
    std::vector<Row> crowd = {{false, -1, 999999, BagAssetType::Coin},
                              {true, kLongestNamed, 299},
                              {false, ItemID::Artifact, 1},
                              {false, kReindeer, 0, BagAssetType::Equipment},
                              {false, EquipmentID::Bicycle, 10079, BagAssetType::Equipment}};
    gui.collectionPopup->Show(crowd);
    Visit(game, look, "reward-five", "CollectRewardPopup/Continue");
    crowd.push_back({false, -1, 999999, BagAssetType::Diamond});
    gui.collectionPopup->Show(crowd);
    Visit(game, look, "reward-six", "CollectRewardPopup/Continue");
    std::vector<int> items;
    for (int id = ItemID::Potion_Attack_1; id <= ItemID::Potion_Crit_3; ++id) items.push_back(id);
    for (const int id : {ItemID::Ball_0, ItemID::Ball_1, ItemID::Ball_2, ItemID::Ticket_0, ItemID::Ticket_1,
                         ItemID::Ticket_2, ItemID::Normal_Chest})
        items.push_back(id);
    // Adds rows until there is one for each slot of the popup. With 20 slots and six rows so far,
    // it takes the first 14 items. Should the popup get more slots than the list can fill, at()
    // throws instead of reading past the end, and more ids must be added above.
    for (std::size_t i = 0; crowd.size() < gui.collectionPopup->items.size(); ++i)
        crowd.push_back({false, items.at(i), 99999});
    gui.collectionPopup->Show(crowd);
    Visit(game, look, "reward-full", "CollectRewardPopup/Continue");
    gui.expiredPopup->Show({{false, EquipmentID::Scooter, 0, BagAssetType::Equipment}});
    Visit(game, look, "expired", "ExpiredPopup/Continue");

    for (const int mode : {0, 1, 2}) {
        gui.introPanel->Show(mode, 0, 1.2f);
        game.Wait(1);
        look("intro-" + std::to_string(mode));
        // Nothing is tapped here: the panel leaves by itself, and must be gone before the next
        // mode shows it again.
        game.Gone("IntroPanel");
    }

    game.Device("online", "false");
    game.Until("InternetCheckingScreen");
    // The connection is back before Visit taps Retry, so that the tap can lead out of the screen.
    game.Device("online", "true");
    Visit(game, look, "offline", "Retry");

    gui.ShowNotifyText("Complete the tutorial to unlock the feature!");
    game.Wait(kSettleSeconds);
    look("toast");
    // The toast must be gone first, or it could still be in the next picture.
    game.Gone("Toast");
    gui.ShowAdsNotAvailable();
    // A single step instead of a settling time, so this message is caught right after it appears.
    game.Step();
    look("no-ad");
    game.Wait(2);

    // The callback for the reward does nothing, as the gate is closed without one.
    gui.ticketController->ShowRewardNewVersion([] {}, "Level_up_btn", "Level up");
    game.Wait(kSettleSeconds);
    look("ad-gate");
    gui.ticketController->OnClick_GoToPurchase();  // The gate keeps its button hidden.
    Visit(game, look, "ticket-pack", "TicketPack/Close");
    // The gate is still open beneath the ticket pack, and is closed last.
    game.TapWhenReady("Gate/Close");
}

}  // namespace wt::playtest

/*
 * Looks at the daily reward, the achievements, the item shop and a gift box before and after it
 * opens. Where a screen depends on user data, the data is set before the screen is opened.
 */
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/shop/item_shop/shop_screen.h"
#include "game/ui/gui_manager.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourRewards(Driver& game, const Look& look) {
    const auto visit = [&](const char* screen, const char* exit) {
        game.Wait(1.3f);
        look(screen);
        game.TapWhenReady(exit);
    };
    BootToHome(game);
    GuiManager& gui = *GuiManager::Instance();
    DataManager::InstanceDailyDataRuntime().dailyRewardDataRuntime.reciveCount = 2;
    game.TapWhenReady("Daily");
    visit("daily", "Back");
    DataManager::InstanceUserData().AddCoin(3000, 0, "");
    game.TapWhenReady("\"Trophies\"");
    visit("achievements", "Back");

    // The shop is filled before it is shown.
    gui.shopScreen->InitShop(AssetManager::GetShopItemDataSO(0));
    gui.ShowShopScreen();
    visit("item-shop", "Back");
    gui.ShowOpenBoxScreen(2, false, false, 10);
    visit("gift-box", "GiftBoxPanel/Open");
    // Opening takes a while, so the settling time in `visit` starts only when Continue is there.
    game.Until("GiftBoxPanel/Continue");
    visit("gift-box-open", "GiftBoxPanel/Continue");
}

}  // namespace wt::playtest

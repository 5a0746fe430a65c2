/*
 * Looks at the pack shop, first through its lesson and then tab by tab. The lesson is started from
 * the home screen and hidden before the tabs are tapped. From there the local `lookAt` scrolls the
 * page of a tab, lets it settle and looks; it does not switch tabs, so the tap on the tab must
 * come first.
 */
#include "engine/ui/ui.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/tutorial/tut_ui.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourPackShop(Driver& game, const Look& look) {
    const auto lookAt = [&](ShopScreenIAP::Tab tab, float scrolled, const char* name) {
        Object& page = *GuiManager::Instance()->shopScreenIAP->pages[tab];
        // A normalized height of 1 is the top and 0 the bottom, so it is turned round: `scrolled`
        // 0.2 sets 0.8, a fifth of the way down.
        page.FindInChildren<ui::ScrollView>()->SetNormalizedPosition({0, 1 - scrolled});
        game.Wait(1.2f);
        look(name);
    };
    BootToHome(game);
    GuiManager::Instance()->homeScreen->ShowShopTut({});
    for (const char* step : {"shop", "boxes"}) {
        game.TapWhenReady("TutUI/Hole/TapArea");
        game.Wait(1.5f);
        look(std::string("lesson-") + step);
    }
    GuiManager::Instance()->tut->Hide();
    game.Tap("ShopScreenIAP/Packs");
    lookAt(ShopScreenIAP::Shop, 0, "top");
    lookAt(ShopScreenIAP::Shop, 0.2f, "monsters");
    lookAt(ShopScreenIAP::Shop, 0.75f, "rides");
    lookAt(ShopScreenIAP::Shop, 1, "bottom");
    game.Tap("ShopScreenIAP/Boxes");
    lookAt(ShopScreenIAP::LuckyBox, 0, "boxes");
    // Uses up the free box, so that the same tab can be looked at again in its waiting state.
    for (const char* button : {"NormalBox/OpenFree", "GiftBoxPanel/Open", "GiftBoxPanel/Continue"})
        game.TapWhenReady(button);
    lookAt(ShopScreenIAP::LuckyBox, 0, "waiting");
    game.Tap("ShopScreenIAP/Items");
    lookAt(ShopScreenIAP::Item, 0, "items");
    game.Tap("ShopScreenIAP/Diamonds");
    lookAt(ShopScreenIAP::Diamond, 0, "diamonds");
}

}  // namespace wt::playtest

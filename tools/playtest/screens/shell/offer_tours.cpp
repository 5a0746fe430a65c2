#include "game/shop/offers/user_offer_screen.h"
#include "game/ui/gui_manager.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

void TourOffers(Driver& game, const Look& look) {
    const auto visit = [&](const std::string& screen) {
        game.Wait(1);
        look(screen);
        game.TapWhenReady("Close");
        game.Wait(0.6f);
    };
    BootToHome(game);
    UserOfferScreen& offers = *GuiManager::Instance()->userOfferScreen;
    offers.ShowAllUserOffer();
    offers.FromRightToLeft();
    visit("carousel");
    for (const auto& popup : offers.userOfferPopups) {
        if (!popup) continue;
        popup->Init(false);
        visit(popup->Owner().name);
    }
    game.TapWhenReady("Rebate");
    visit("rebate");
    for (int day = 1; day <= 5; ++day) {
        game.TapWhenReady("Packs");
        visit("special-" + std::to_string(day));
        game.Skip(24 * 3600);
        game.Wait(1.1f);
    }
}

}  // namespace wt::playtest

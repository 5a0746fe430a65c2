/*
 * Opens the shop's offers one after another and looks at each: the carousel, the single popups,
 * the rebate and the daily special packs. The bag is edited before the carousel is opened, as its
 * slides depend on what the player has. The local `visit` closes each screen after its look, so
 * that the next one opens over a clear home screen.
 */
#include <algorithm>

#include "game/core/data/data_manager.h"
#include "game/shop/offers/user_offer_popup.h"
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
    // Rides that the player has are not for sale, and their slides stay out of the carousel.
    UserBagDataRuntime& bag = DataManager::InstanceUserData().bag;
    for (const int ride :
         {EquipmentID::RideDragon, EquipmentID::Christmas_RideFox, EquipmentID::Christmas_RideRaindeer})
        bag.RemoveEquipment(ride);
    offers.ShowAllUserOffer();
    // Each slide that is for sale comes to the middle in turn.
    const auto forSale = std::ranges::count_if(offers.userOfferPopupsSecondVersion,
                                               [](const auto& slide) { return slide && slide->IsActive(); });
    // Four slides for sale take three moves, with looks carousel-1 to carousel-3; one slide or
    // none takes no move.
    for (int slide = 1; slide < forSale; ++slide) {
        offers.FromRightToLeft();
        game.Wait(1);
        look("carousel-" + std::to_string(slide));
    }
    visit("carousel");
    for (const auto& popup : offers.userOfferPopups) {
        // Entries of the list may be null.
        if (!popup) continue;
        popup->Init(false);
        // The look is named after the popup's own object, so renaming the object renames the
        // screen.
        visit(popup->Owner().name);
    }
    game.TapWhenReady("Rebate");
    visit("rebate");
    for (int day = 1; day <= 5; ++day) {
        game.TapWhenReady("Packs");
        visit("special-" + std::to_string(day));
        // A day is 86400 seconds; it has to pass before the next tap on Packs can show another
        // day's offer.
        game.Skip(24 * 3600);
        game.Wait(1.1f);
    }
}

}  // namespace wt::playtest

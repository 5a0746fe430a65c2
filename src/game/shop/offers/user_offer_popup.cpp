/*
 * Handles one offer popup while it is up: its price, its purchase and its closing. A purchase
 * comes back through a callback, which closes the popup and the carousel and then does what that
 * particular offer calls for. A popup opened as part of the player's sequence moves the screen's
 * place in it on when it closes and asks for the next offer.
 */
#include "game/shop/offers/user_offer_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/services/store/store.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/pack_shop/box_panels.h"
#include "game/shop/pack_shop/pack_timer_panel.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/packs/pack.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/preview/character_view.h"

namespace wt {
namespace {

UserOfferScreen& OfferScreen() {
    return *GuiManager::Instance()->userOfferScreen;
}

ShopScreenIAP& PackShop() {
    return *GuiManager::Instance()->shopScreenIAP;
}

}  // namespace

void UserOfferSale::Update() {
    // The product is read anew on each update and kept, so that the price on the button and the
    // product that OnClick_Buy orders are the same.
    supplyPackStr = PackShop().supplyTimer->ProductOnSale();
    supplySaleTxt->SetText(Store::PriceText(supplyPackStr));
}

void UserOfferPopup::Init(bool asOpenOffer) {
    isOpenOffer = asOpenOffer;
    Show();
}

bool UserOfferPopup::IsForSale() const {
    if (offerID_ == OfferID::RemoveAds) return !Store::HasRemovedAds();
    // The lucky box has no product, so it is settled before OfferPack is asked for one.
    return offerID_ == OfferID::LuckyBox || !IsSoldOut(OfferPack(product_));
}

void UserOfferPopup::OnClick_Buy() {
    if (OfferScreen().IsBeingSwiped()) return;
    AudioManager::Instance()->PlaySoundBtnClick();
    // Only the supply offer has a userOfferSale; the others sell the product set in Layout.
    BuyPack(OfferPack(userOfferSale ? userOfferSale->supplyPackStr : product_),
            [self = Ref<UserOfferPopup>(this)] { self->OnBought(); });
}

void UserOfferPopup::OnBought() {
    Close();
    CloseAllAfterBuy();

    switch (offerID_) {
        case OfferID::RemoveAds:
            if (PackShop().IsActive()) PackShop().HideRemoveAdsPack();
            break;
        case OfferID::Balls:
            // The stored action is emptied before it runs, so it runs once, and one that it sets
            // in turn is not wiped out.
            if (const Action bought = std::exchange(*BuyBallCallback, nullptr)) bought();
            break;
        case OfferID::Map2:
        case OfferID::Map3:
        case OfferID::Supply:
            if (isOpenOffer) ShowNextOffer();
            break;
    }
}

void UserOfferPopup::OnClick_Close() {
    GameplayManager::Instance()->characterView->HideAllOfferUI();
    if (isOpenOffer) return OnClick_Reoffer_Close();
    Dismiss();
}

void UserOfferPopup::OnClick_Reoffer_Close() {
    Dismiss();
    ShowNextOffer();
}

void UserOfferPopup::ShowNextOffer() {
    // Steps past this offer first, since the scan starts at openOfferID and would otherwise find
    // the same one again.
    ++OfferScreen().openOfferID;
    OfferScreen().ShowOpenOffer(false, DataManager::InstanceUserOffer().userType);
}

void UserOfferPopup::OnClick_OpenLuckyBox() {
    Close();
    CloseAllAfterBuy();
    PackShop().timerPanel->OnClick_Ads();
}

void UserOfferPopup::CloseAllAfterBuy() {
    OfferScreen().OnClick_CloseAllUserOfferScreen();
}

}  // namespace wt

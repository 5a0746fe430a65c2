/*
 * Offers dice in two windows, one for an ad or for money and one for money only. Both buy through
 * one helper that asks the store, grants the prizes when it answers, and only then shows them and
 * runs the window's own closing step. The ad route grants nothing directly: the callback of the
 * reward popup hands the free amount to the main screen.
 */
#include "game/events/board/panels/dice_offers.h"

#include "game/events/board/hud/board_gui.h"
#include "game/events/board/hud/main_screen.h"
#include "game/events/board/panels/prizes.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/store/store.h"

namespace wt::board {
namespace {

/// The pack is granted even if the store answers after the event was left.
void Buy(const DicePack& pack, Component& offer, const Action& afterwards) {
    // Built before the store call and captured by value, because the pack belongs to the panel and
    // the answer may come after that panel is gone.
    const std::vector<Prize> prizes = {DicePrize(pack.diceValue), MoneyPrize(BagAssetType::Food, pack.foodValue),
                                       MoneyPrize(BagAssetType::Diamond, pack.diamondValue)};
    const Action show = WhileAlive(offer, [prizes, afterwards] {
        ShowPrizes(prizes);
        afterwards();
    });
    Store::Buy(pack.product, [prizes, show] {
        for (const Prize& prize : prizes) Grant(prize);
        show();
    });
}

}  // namespace

void MonopolyDiceOfferPanel::OnEnable() {
    // Each opening starts from the free choice, even if the purchase window was showing when the
    // panel was last hidden.
    mainPanel->SetActive(true);
    iapPanel->SetActive(false);
}

void MonopolyDiceOfferPanel::OnClick_WatchAds() {
    MonopolyGUI::Instance()->ticketController->ShowRewardNewVersion(WhileAlive(this, [this] { GiveFreeDice(); }), "",
                                                                    "Free dice");
}

void MonopolyDiceOfferPanel::GiveFreeDice() {
    ShowPrizes({DicePrize(freeDiceValue)});
    *CollectRewardPopup::callBack =
        WhileAlive(this, [this] { MonopolyGUI::Instance()->mainScreen->GetFreeDice(freeDiceValue, diceValueTxt); });
    Finish();
}

void MonopolyDiceOfferPanel::OnClick_GoToPurchase() {
    mainPanel->SetActive(false);
    iapPanel->SetActive(true);
}

void MonopolyDiceOfferPanel::OnClick_BuyWinterDicePack() {
    Buy(pack, *this, [this] { Finish(); });
}

void MonopolyDiceOfferPanel::Finish() {
    MonopolyGUI::Instance()->mainScreen->InitUI();
    SetActive(false);
}

void MonopolyDicePackOfferIngame::OnEnable() {
    SpringIn(main_panel, 0.6f);
}

void MonopolyDicePackOfferIngame::OnClick_BuyPack() {
    Buy(pack, *this, [this] { OnClick_Close(); });
}

}  // namespace wt::board

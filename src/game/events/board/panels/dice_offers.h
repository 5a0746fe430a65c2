#pragma once

#include "game/services/store/shop_products.h"
#include "game/ui/kit/fwd.h"

namespace wt::board {

struct DicePack {
    ShopProductNames product;
    int diceValue;
    int foodValue;
    int diamondValue;
};

/// Opens when the dice have run out: a few for an ad, or a pack for money.
class MonopolyDiceOfferPanel : public Component {
public:
    int freeDiceValue = 20;
    DicePack pack{ShopProductNames::DiceMonopoly, 300, 500, 50};
    Ref<Object> diceValueTxt;
    Ref<Object> mainPanel, iapPanel;

    kit::Widget Layout();

    void OnClick_WatchAds();
    void OnClick_GoToPurchase();
    void OnClick_BuyWinterDicePack();

private:
    void OnEnable() override;
    void GiveFreeDice();
    void Finish();
};

/// The pack that is offered once a day.
class MonopolyDicePackOfferIngame : public Component {
public:
    DicePack pack{ShopProductNames::DiceMonopoly2, 800, 1500, 150};
    Ref<Object> main_panel;

    kit::Widget Layout();

    void OnClick_BuyPack();
    void OnClick_Close() { SetActive(false); }

private:
    void OnEnable() override;
};

}  // namespace wt::board

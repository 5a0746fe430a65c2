#pragma once

#include "game/services/store/shop_products.h"
#include "game/ui/popups/base_popup.h"

namespace wt {

/// The offers, by the number that the remote settings and the sequences use. Nothing is number 2.
struct OfferID {
    enum : int {
        Starter,
        RemoveAds,
        Nothing,
        Map2,
        Map3,
        Supply,
        LuckyBox,
        Balls,
        Halloween,
        Dragon,
        Fox,
        Reindeer,
        Count,
    };
};

/// Keeps the supply offer's product and price in step with the sale that is on.
class UserOfferSale : public Component {
public:
    Ref<ui::Text> supplySaleTxt;
    ShopProductNames supplyPackStr = ShopProductNames::supply_sale1;

private:
    void OnEnable() override { Update(); }
    void Update() override;
};

/// Presents one pack, and sells it.
class UserOfferPopup : public BasePopup {
public:
    enum class Form {
        Alone,
        Slide,  ///< In the carousel, which has one backdrop and one close button for all.
    };

    /// Runs once, after the ball pack is bought.
    static inline PerRun<Action> BuyBallCallback;

    /// Closing it moves the player's sequence of offers on.
    bool isOpenOffer = false;
    Ref<UserOfferSale> userOfferSale;

    kit::Widget Layout(int offerID, Form form);

    /// Shows it.
    void Init(bool asOpenOffer);
    /// False once ads are gone for the remove-ads pack, and once the player has what a once-only pack sells.
    bool IsForSale() const;

    void OnClick_Buy();
    void OnClick_Close();
    void OnClick_Reoffer_Close();
    void OnClick_OpenLuckyBox();
    void CloseAllAfterBuy();

private:
    void OnBought();
    void ShowNextOffer();

    int offerID_ = OfferID::Nothing;
    ShopProductNames product_{};
};

}  // namespace wt

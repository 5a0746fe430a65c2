/*
 * Declares the three levels of the shop: a screen holds panels by kind of goods, a panel holds
 * cards, and a card holds one offer. Stock is passed down through `InitShop`, `Init` and
 * `InitData`, and later changes through the refresh methods. `Layout` has to fill the widget
 * fields before any of these run.
 */
#pragma once

#include <map>
#include <vector>

#include "game/core/data/assets/mode_assets.h"
#include "game/ui/kit/fwd.h"

namespace wt {

// Declaring it is enough here, as it is only a return type.
struct Reward;

/// One thing for sale.
class ShopItemUI : public Component {
public:
    Ref<kit::Skin> backgroundImg;
    Ref<ui::Image> itemImg;
    Ref<ui::Text> nameTxt, ammountOrExpiredTxt, costTxt, adsTxt;
    Ref<kit::Skin> priceTag;
    Ref<Object> goUnavaiable;

    kit::Widget Layout();
    /// `position` in its panel picks the counter of the ads watched towards it.
    void InitData(const ShopItemDataSO::ShopItemDataConfig& offer, BagAssetType goods, bool monster, int position);
    void Refresh();
    void OnClick_BuyItem();
    // Refers to the card's own copy, which the next `InitData` overwrites.
    const ShopItemDataSO::ShopItemDataConfig& Offer() const { return entry; }
    BagAssetType Kind() const { return kind; }

private:
    Reward Goods() const;
    bool CanPay() const;
    bool IsOwned() const;
    int& AdsWatched() const;
    std::string Placement() const;
    std::string PrizeName() const;
    void Pay();
    void OnAdWatched();

    // `cost` is in coins, diamonds or ads watched, as `paymentType` says.
    ShopItemDataSO::ShopItemDataConfig entry;
    BagAssetType kind = BagAssetType::Item;
    bool isMonster = false;
    int index = 0;
};

/// A shelf of one kind of goods.
class ShopItemPanel : public Component {
public:
    Ref<Object> shopItemHolderTransform;

    kit::Widget Layout(const char* title, Color color);
    void Init(const ShopItemDataSO::ShopItemListDataConfig& list);
    void RefreshPanel();

private:
    std::vector<Ref<ShopItemUI>> cards_;
};

/// A shopkeeper's stock, for coins, diamonds or ads.
class ShopScreen : public Component {
public:
    static constexpr const char* NOT_ENOUGH_GOLDS_TEXT = "Not Enough Golds";
    static constexpr const char* NOT_ENOUGH_DIAMONDS_TEXT = "Not Enough Diamonds";
    static constexpr const char* NOT_ENOUGH_FOOD_TEXT = "Not Enough Food";

    // Filled by `Layout`, one entry per shelf.
    std::map<BagAssetType, Ref<ShopItemPanel>> panels;

    kit::Widget Layout();
    void InitShop(const ShopItemDataSO& stock);
    void Refresh();
};

}  // namespace wt

#pragma once

#include "game/events/board/board_rules.h"
#include "game/events/board/panels/prizes.h"

namespace wt::board {

enum class MonopolyShopItemType { Apple, Gold, Diamond, Ticket, Ball_1, Ball_2, Ball_3, Whale, NoelMonster };

/// A slot of the shop.
class MonopolyShopCard : public Component {
public:
    Ref<ui::Image> icon;
    Ref<ui::Text> valueTxt, priceTxt;
    Ref<Object> priceTag;
    Ref<Object> hasBuyUI;
    int id = 0;  ///< From 0.
    int value = 0;
    int price = 0;
    MonopolyShopItemType monopolyShopItemType = MonopolyShopItemType::Apple;

    kit::Widget Layout();

    /// Draws one of the row's kinds; amount and price follow the slot's tier.
    void InitShopCard(const MonopolyShopConfig& row);
    void CheckHasBuy();
    void OnClick_Buy();

private:
    Prize Offer() const;
};

/// Sells things for winter coins, and restocks every morning.
class MonopolyShopPanel : public Component {
public:
    static constexpr int kSlotCount = 6;
    static constexpr int kRestockPrice = 3000;
    static constexpr float kCellWidth = 300;
    static constexpr float kCellHeight = 480;  ///< At the least.

    Ref<ui::Text> pageNumTxt, winterCoinTxt, resetTimeTxt;
    Ref<Object> pager;  ///< The page arrows and number; hidden while one page holds the whole stock.
    std::vector<Ref<MonopolyShopCard>> shopCards;
    int curPage = -1;
    int maxPage = -1;

    kit::Widget Layout();

    void ReloadShop();
    void UpdateTime(DateTime now);
    void UpdateWinterCoinUI();
    void OnClick_PrevPage();
    void OnClick_NextPage();
    void OnClick_ResetShop();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// On a screen taller than the design, the goods' cards take some of the room to spare, so that it does not lie
    /// as bare bands above and below them.
    void LateUpdate() override;

    Ref<ui::Layout> grid_;
    std::vector<Ref<ui::Rect>> spacers_;  ///< Above and below the goods: the room to spare.
};

}  // namespace wt::board

#pragma once

#include <array>
#include <vector>

#include "game/shop/packs/pack.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class GiftItemPanel;
class GiftItemTimerPanel;
class PackTimerPanel;

/// The pack shop: packs for money, gift boxes, and coins for diamonds.
class ShopScreenIAP : public Component {
public:
    enum Tab { Shop, LuckyBox, Item, Diamond };

    /// The panels of the Shop tab, from the top.
    static constexpr std::array kShopProducts = {
        ShopProductNames::starter_pack,
        ShopProductNames::remove_ads,
        ShopProductNames::supply_sale1,
        ShopProductNames::map_2,
        ShopProductNames::map_3,
        ShopProductNames::Halloween_nightmare,
        ShopProductNames::Dragon_ride,
        ShopProductNames::Christmas_RidingFox,
        ShopProductNames::Christmas_RidingRaindeer,
        ShopProductNames::ball_master_pack,
        ShopProductNames::Ticket_pack2,
    };
    static constexpr std::array<int, kPackSizes> kCoinAmounts = {100, 250, 550, 1200, 3000, 5600};
    // In diamonds.
    static constexpr std::array<int, kPackSizes> kCoinPrices = {8, 18, 38, 80, 190, 340};
    static constexpr int kSuperBoxPrice = 300;
    static std::vector<PackRow> SuperBoxRows();

    Ref<kit::TabBar> tabs;
    std::vector<Ref<Object>> pages;  ///< By `Tab`.
    std::vector<Ref<Object>> shopPanels;
    std::array<Ref<GiftItemPanel>, 2> chestPanels;  ///< Legend, rare.
    Ref<GiftItemTimerPanel> timerPanel;
    /// Room at the top of the boxes, while the free box's lesson says what to do there, and at the top of the packs,
    /// while it points at the boxes' tab.
    Ref<Object> lessonRoom, tabLessonRoom;
    Ref<PackTimerPanel> supplyTimer;
    Ref<ui::Text> supplySaleTxt;
    Ref<ui::Button> superBoxBtn;
    std::vector<Ref<ui::Button>> coinBtns;
    Ref<Object> dot;

    kit::Widget Layout();

    void AddTimerEvent();
    void RemoveTimerEvent();
    /// Whether a box can be opened for free. It also sets the tab's dot.
    bool HasDot();
    void RefreshChest();
    void HideRemoveAdsPack();
    void SetPanel(Tab tab);
    /// Leads the player to the free box. `onLeave` runs once, when they leave the shop.
    void ShowTut(Action onLeave);
    /// Has the next Back return to the tower screen.
    void SetBackTower();
    /// Runs once, after the next Back has shown the home screen.
    void SetOnLeave(Action onLeave) { done = std::move(onLeave); }

    void OnClick_Back();
    void OnClick_BuyPack(ShopProductNames product);
    void OnClick_BuySuperBoxPack();
    void OnClick_BuyCoin(int size);

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void UpdateShopBtn();
    void HidePanelOf(ShopProductNames product);

    kit::Widget PackPanel(ShopProductNames product);
    kit::Widget SuperBoxPanel();
    kit::Widget MoneyShelf(const char* title, ShopProductNames smallest);
    kit::Widget CoinShelf();

    Action done;
};

}  // namespace wt

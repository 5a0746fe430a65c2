#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

class BagBadgesCardPanel;
class BagCardItemPanel;
class BagItemPopupDetail;
class BagMapPanel;
class BagPlayerPanel;
class TutBase;
class UpgradeDisplayPanel;

/// The badge on show, over the grid of badges.
class BagBadgesPanel : public Component {
public:
    Ref<ui::Text> nameTxt;

    kit::Widget Layout();

    void Init(int badgeId);
};

/// The player's equipment, items and badges in one grid, with the ways to the map and the catalogue.
class BagScreen : public Component {
public:
    Ref<BagPlayerPanel> bagPlayerPanel;
    Ref<BagBadgesPanel> badgesPanel;
    Ref<BagItemPopupDetail> bagItemPopupDetail;
    Ref<UpgradeDisplayPanel> displayPanel;
    Ref<BagMapPanel> mapPanel;
    Ref<ui::Button> btnMap, btnBadge;
    Ref<Object> imgLockBadge, dexNotify;
    Ref<Object> groupButton, content;
    Ref<kit::TabBar> tabs;
    Ref<ui::ScrollView> scrollRect;
    Ref<Object> dontClick;  ///< Up while a card flies.
    Ref<TutBase> eggTut, eggTut2;

    bool isPlayerPanel = true;  ///< The grid shows equipment.

    kit::Widget Layout();

    /// Builds the cards of the equipment and item pages ahead, while the screen is hidden.
    void BuildAhead();
    void SelectBagPlayerPanel();
    void SelectItemsPanel();
    void SelectBadgesPanel();
    void SelectBadges(BagBadgesCardPanel& card);

    /// The grid always has one.
    Ref<BagCardItemPanel> GetEmptyEquipmentCard() const;
    void SetFirstEquipmentCard(BagCardItemPanel& card);
    void SetLastEquipmentCard(BagCardItemPanel& card);

    // Steps of the tutorials. Each does nothing unless it is due.
    void HideBikeTut();
    void HideEggTut(BagCardItemPanel& tapped);
    void FinishEggTut();

    void OnClick_BagPlayer();
    void OnClick_Items();
    void OnClick_Badges();
    void OnClick_BackToBagPanel();
    void OnClick_Back();
    void OnClick_OpenMap();
    void OnClick_CloseMap();
    void OnClick_OpenZephDex();

private:
    enum Tab { kEquipmentTab, kItemsTab };

    void OnEnable() override;
    void OnDisable() override;
    void ShowBadgePage(bool show);
    void ClearAllCard();
    /// Fills the grid with cards for `ids`, and with empty ones to suit a list of `entries`.
    void LoadCards(const std::vector<int>& ids, int entries, void (BagCardItemPanel::*init)(int));
    /// Cards for `entries` in whole rows of the shelf as it is shaped now, and empty places to fill its view.
    int SlotCount(int entries) const;
    Ref<BagCardItemPanel> FindCard(int id) const;
    /// Brings a card into view and keeps it there.
    void HoldInView(BagCardItemPanel& card);

    void ShowMapTut();
    void ShowBikeTut();
    void ShowEggTut();
    void ShowEggTut2();
    void FocusTutorialEgg();

    std::vector<Ref<BagCardItemPanel>> equipmentCards;  // Or item cards.
    std::vector<Ref<BagBadgesCardPanel>> badgesCards;
    Ref<BagBadgesCardPanel> badgesCardSelected;
};

}  // namespace wt

#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

class FragmentationPanel;
class UpgradeDisplayPanel;
class UpgradeMonsterPanel;
struct UserMonsterDataRuntime;

/// An owned monster in the upgrade screen's grid, or an empty slot. Only a view: the grid reuses it for other
/// slots as the finger scrolls.
class UpgradeMonsterCard : public Component {
public:
    Ref<ui::Button> button;
    Ref<ui::Image> card, icon, iconStatAttack;
    Ref<ui::Text> levelTxt, atkStatTxt, healthStatTxt;
    std::vector<Ref<Object>> levelIcon;
    Ref<Object> selected, upgradeNotify;

    int id = -1;  ///< The species; -1 for an empty slot.
    int level = -1;
    int uniqueId = -1;
    int slot = -1;  ///< Of the grid, which this card shows.

    kit::Widget Layout();

    void Init(int speciesId, int monsterLevel, int monsterUniqueId);
    /// Follows the record; a card whose monster is gone becomes an empty slot.
    void UpdateInfo();
    void Select();
    void Unselect();
    void OnClick();
    /// Whether the player holds all that the monster's next level still needs.
    bool CheckMonsterUpgrade() const;

private:
    void Awake() override;
    void CheckUpgradeNotify();
};

/// Where the player looks after the owned monsters: a grid of their cards under the selected one's panel.
class UpgradeScreen : public Component {
public:
    Ref<UpgradeMonsterPanel> monsterPanel;
    Ref<UpgradeDisplayPanel> displayPanel;
    Ref<FragmentationPanel> fragmentationPanel;
    Ref<Object> emptyPanel, content, dontClick;
    Ref<ui::ScrollView> scrollRect;
    /// Builds the cards of the rows in view only, and rebinds them to other slots as the finger scrolls.
    Ref<ui::RecyclingList> monsterGrid;

    /// The grid's model, slot by slot in the order shown: an owned monster's unique id, or -1 for an empty slot.
    /// The cards in view are drawn from it; nothing about a slot lives only in a card.
    std::vector<int> monsterCards;
    int monsterSelected = -1;  ///< The selected slot, or -1.

    kit::Widget Layout();

    /// Builds the cards that the first showing needs, while the screen is hidden.
    void BuildAhead();
    /// Lists the monsters afresh and selects the first.
    void SelectMonsterTab();
    void SelectMonster(int slot);
    /// The owned monster in a slot, or null for an empty one.
    UserMonsterDataRuntime* MonsterAt(int slot) const;
    /// The card showing a slot, or null while it is out of view.
    UpgradeMonsterCard* CardAt(int slot) const;
    void UpdateMonsterCards();
    /// Turns a released monster's slot into the last empty one, and selects the first monster.
    void VacateCard(int slot);
    /// After an evolution.
    void ReturnUpgradeScreen();
    /// The cards are locked while feed is in the air.
    void OffWhenFeed();
    void OnWhenFeed();
    void OnClick_Back();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadMonsterCards();
    /// Empty places after the monsters' cards fill whole rows, at least the rows that the shelf shows whole.
    void FitEmptyPlaces();
    void BindCard(UpgradeMonsterCard& card, int slot) const;
    std::vector<UpgradeMonsterCard*> ShownCards() const;
    void LockCards(bool locked);
    void ShowSelected();

    bool cardsLocked_ = false;  // While feed is in the air.
};

}  // namespace wt

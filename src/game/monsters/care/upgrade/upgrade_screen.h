#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

class FragmentationPanel;
class UpgradeDisplayPanel;
class UpgradeMonsterPanel;

/// An owned monster in the upgrade screen's grid, or an empty slot.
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

    std::vector<Ref<UpgradeMonsterCard>> monsterCards;
    Ref<UpgradeMonsterCard> monsterSelected;

    kit::Widget Layout();

    /// Lists the monsters afresh and selects the first.
    void SelectMonsterTab();
    void SelectMonster(UpgradeMonsterCard& card);
    void UpdateMonsterCards();
    /// Turns a released monster's card into the last empty slot, and selects the first monster.
    void VacateCard(UpgradeMonsterCard& card);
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
    void ShowSelected();
};

}  // namespace wt

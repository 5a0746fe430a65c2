#pragma once

#include <vector>

#include "game/monsters/care/bag/bag_cards.h"

namespace wt {

class SkillButtonUI;
class SkillPopup;

/// One stage of one species in the catalogue.
class BagDexCardPanel : public BagCardCommonPanel {
public:
    Ref<ui::Text> indexTxt;
    int level = -1;  ///< The stage.

    kit::Widget Layout();

    void Init(int speciesId, int stage);
    void OnClick_Select();
    /// Gives the player this form at its lowest level. For development: no button leads to it.
    void OnClickCheatAddMonster();
};

/// The catalogue's page about the selected form.
class BagMonsterDexPanel : public Component {
public:
    Ref<ui::Text> nameTxt, desTxt;
    Ref<ui::Image> genIcon;
    std::vector<Ref<SkillButtonUI>> skillsButtonUI;
    Ref<SkillPopup> skillPopup;
    Ref<Object> statsAnim, skillAnim;

    kit::Widget Layout();

    void Init(int id, int stage);
    void InitSkillList(int id);

private:
    void OnDisable() override;
};

/// Every form of every species; those that the player has never owned are silhouettes.
class MonsterDexScreen : public Component {
public:
    Ref<BagMonsterDexPanel> monsterDexPanel;
    Ref<Object> content;
    Ref<ui::ScrollView> scrollRect;
    Ref<kit::Meter> found;

    kit::Widget Layout();

    void SelectDex(BagDexCardPanel& card);
    /// Returns to the bag.
    void OnClick_Back();

private:
    void OnEnable() override;
    void LoadDexCards();

    std::vector<Ref<BagDexCardPanel>> dexCards;
    Ref<BagDexCardPanel> dexSelected;
};

}  // namespace wt

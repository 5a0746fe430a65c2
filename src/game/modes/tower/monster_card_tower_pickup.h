#pragma once

#include "game/monsters/screens/cards/monster_card_base.h"

namespace wt {

/// A monster's card in the towers: it also shows how the monster fights.
class MonsterCardTowerPickup : public MonsterCardBase {
public:
    Ref<Object> selectCard;  ///< The selected mark.
    Signal<> clicked;

    kit::Widget Layout(bool canClick = true);

    void Init(int monsterId, int monsterLevel, int monsterUniqueId) override;
    bool IsSelected() const { return selectCard->IsActive(); }
    void ShowLevel() { SetLevelShown(true); }
    void HideLevel() { SetLevelShown(false); }

private:
    void SetLevelShown(bool shown);
};

}  // namespace wt

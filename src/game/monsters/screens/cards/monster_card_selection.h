#pragma once

#include "game/monsters/screens/cards/monster_card_base.h"

namespace wt {

/// A monster of the line-up during the battle: a tap sends it out, and once it has fallen, revives it.
class MonsterCardSelection : public MonsterCardBase {
public:
    Ref<Object> fallenObj;  ///< Over the face of one that has been sent out: the cards come back only once it falls.
    Ref<ui::Text> nameTxt;
    Ref<Object> reviveObj, faintedTag;  ///< What it says below its name: its revive, or that it can no longer fight.
    Ref<Object> reviveAds;
    Ref<ui::Text> reviveDiamond;

    kit::Widget Layout();

    void Init(int monsterId, int monsterLevel, int monsterUniqueId) override;
    void OnClick_Event() override;
    bool CanPick() const { return card->IsActive() && !fallen_; }
    bool CanRevive() const;
    void CheckReviveDiamond();
    void Revive();
    void SelectMonster();
    /// Withdraws its offer: it stays fallen.
    void FreezeRevive();

private:
    void OnEnable() override;
    void ShowFallen(bool fallen, bool canRevive);

    int diamondCost = 0;
    bool fallen_ = false;
};

}  // namespace wt

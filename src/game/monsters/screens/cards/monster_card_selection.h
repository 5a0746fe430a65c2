#pragma once

#include "game/monsters/screens/cards/monster_card_base.h"

namespace wt {

/// A monster of the line-up during the battle: a tap sends it out, and once it has fallen, revives it.
class MonsterCardSelection : public MonsterCardBase {
public:
    Ref<Object> reviveObj;
    Ref<Object> reviveAds;
    Ref<ui::Text> reviveDiamond;

    kit::Widget Layout();

    void Init(int monsterId, int monsterLevel, int monsterUniqueId) override;
    void OnClick_Event() override;
    bool CanPick() const { return card->IsActive(); }
    bool CanRevive() const;
    void CheckReviveDiamond();
    void Revive();
    void SelectMonster();
    /// Withdraws its offer, and with it the card.
    void FreezeRevive();

private:
    void OnEnable() override;
    void ShowReviveOffer(bool shown);

    int diamondCost = 0;
};

}  // namespace wt

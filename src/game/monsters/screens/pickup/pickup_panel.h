#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class MonsterCardPickup;
class UnlockSlotPopUp;

/// Before a battle: shows the opponent's line-up and lets the player choose their own, which is kept for the next.
class PickupPanel : public Component {
public:
    static constexpr int kSlots = 5;
    static constexpr int kGridColumns = 4;
    using Cards = std::vector<Ref<MonsterCardPickup>>;

    Ref<ui::Text> enemyNameTxt, playerNameTxt, monsterText;
    Ref<Object> cardRoot;
    Ref<ui::Button> readyBtn, runBtn;
    Ref<Object> vsObject;
    Ref<UnlockSlotPopUp> unlockSlotPopup;
    Template<MonsterCardPickup> cardPrefab;
    Cards opponentCards;
    Cards playerCards;
    Cards monsterCards;  ///< The grid, in the order shown.

    kit::Widget Layout();

    /// Shows the saved line-up in five slots. With `displayOnly`, none of them offers to be unlocked.
    static void ShowLineUp(const Cards& slots, bool displayOnly);

    void SelectCard(MonsterCardPickup& gridCard);
    void UnselectCard(MonsterCardPickup& slot);
    /// Puts the slot after this one up for sale.
    void RefreshUnlockedMonsterSlot(int slotIndex);
    void OnClick_Ready();
    void OnClick_RunAway();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetAdTargets();
    void FillOpponentSlots();
    void FillGrid();
    void MoveToGridEnd(MonsterCardPickup& gridCard);
    void RefreshHeaders();

    bool canAction = true;  // False while a card is flying.
};

}  // namespace wt

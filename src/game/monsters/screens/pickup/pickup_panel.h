#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class MonsterCardPickup;
class UnlockSlotPopUp;
struct UserMonsterDataRuntime;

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
    Ref<ui::RecyclingList> cardList;  ///< Builds grid cards from `cardPrefab` only for the rows in view.
    Cards opponentCards;
    Cards playerCards;
    /// The grid in the order shown: a unique id for each place, -1 where it is empty. The cards in view only
    /// show its entries, and are handed to other places as the grid scrolls.
    std::vector<int> monsterCards;

    kit::Widget Layout();

    /// Shows the saved line-up in five slots. With `displayOnly`, none of them offers to be unlocked.
    static void ShowLineUp(const Cards& slots, bool displayOnly);

    void SelectCard(MonsterCardPickup& gridCard);
    void UnselectCard(MonsterCardPickup& slot);
    /// Puts the slot after this one up for sale.
    void RefreshUnlockedMonsterSlot(int slotIndex);
    void OnClick_Ready();
    void OnClick_RunAway();

    /// The owned monster at a place of the grid, or null where it is empty.
    const UserMonsterDataRuntime* MonsterAt(int place) const;
    /// Writes the slots as they stand as the saved line-up, at once.
    void SaveLineUp() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetAdTargets();
    void FillOpponentSlots();
    void FillGrid();
    void SizeGrid(int monsters);
    int GridMonsters() const;
    void MoveToGridEnd(int place);
    void BindGridCard(MonsterCardPickup& gridCard, int place) const;
    /// The grid holds still while a card flies from or to it, so that its card is not handed to another place.
    void HoldGrid(bool held);
    void RefreshHeaders();

    bool canAction = true;  // False while a card is flying.
};

}  // namespace wt

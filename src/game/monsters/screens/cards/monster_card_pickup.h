#pragma once

#include "game/monsters/screens/cards/monster_card_base.h"

namespace wt {

class UnlockSlotPopUp;

/// A card of the pick-up panel: in the grid of owned monsters, or a slot of a line-up.
class MonsterCardPickup : public MonsterCardBase {
public:
    enum class PickUpAction { Select, Unselect, None };
    enum class CostType { Gold, Diamond, Ads, Free };

    PickUpAction action = PickUpAction::Select;
    CostType costType = CostType::Free;
    Ref<UnlockSlotPopUp> unlockSlotPopup;
    Ref<ui::Text> priceText;  ///< On the unlock button: the price, or "Unlock".
    Ref<ui::Image> priceIcon;
    int curMaxAds = 0;
    int curDiamondCost = 0;
    int curGoldCost = 0;

    /// With `None` it is only on display: `Make<MonsterCardPickup>(PickUpAction::None)`.
    kit::Widget Layout(PickUpAction tapAction = PickUpAction::Select);

    bool CanFill() const { return !card->IsActive(); }
    /// An empty place takes no taps, as it has nothing to move, and looks the same as one that does.
    void Init(int monsterId, int monsterLevel, int monsterUniqueId) override;
    void OnClick_Event() override;
    void OnClick_UnlockMonsterCardSlot();
    /// Writes what opening the slot costs on its unlock button.
    void ShowPrice();
    /// Opens the slot for good.
    void UnlockHihi();
};

}  // namespace wt

#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

class BagCardItemPanel;

/// The player's character between its four equipment slots. Cards fly between these and the bag's grid.
class BagPlayerPanel : public Component {
public:
    Ref<BagCardItemPanel> hatSlot, skinSlot, rodSlot, vehicleSlot;
    bool canAction = true;  ///< False while a card flies.

    kit::Widget Layout();

    void Init();
    /// Puts on the equipment of a grid card.
    void Select(BagCardItemPanel& card);
    /// Takes off the equipment of a slot. A skin stays on.
    void Unselect(BagCardItemPanel& slot);

private:
    BagCardItemPanel& SlotFor(int equipmentId) const;
    /// Shows that id, or -1 for nothing, on the character at once.
    void TryOn(const BagCardItemPanel& slot, int equipmentId);
    void SendBack(BagCardItemPanel& slot, Action onLanded);
};

}  // namespace wt

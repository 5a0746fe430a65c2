#pragma once

#include "game/ui/popups/base_popup.h"

namespace wt {

struct CollectableDataRuntime;

/// Names what the player has found on the ground, and offers to double it for an ad.
class RewardPopup : public BasePopup {
public:
    int id = 0;  ///< The item.
    Ref<ui::Image> iconImg;
    Ref<ui::Text> giftNameTxt;
    Ref<ui::Text> descriptionTxt;
    Ref<Object> numberGiftTxt;
    Ref<Object> adsImg;
    Ref<Object> claimBtn;
    Ref<Object> claimX2Btn;
    Ref<Object> closeBtn;
    Ref<ui::Text> keepNote;  ///< What closing does with a find that is in the bag already.

    kit::Widget Layout();

    /// `find` is the pick-up's entry on its map. A ball is in the bag already, so it is taken at once; a chest only
    /// when its box is handed over, so that quitting on the popup leaves it on the ground.
    void Init(int itemID, CollectableDataRuntime& find);
    void OnClick_Claim();
    void OnClick_ClaimX2();
    void OnClick_Close();

private:
    void OnPreShow() override;
    /// Shows the balls or opens the boxes, and closes.
    void HandOver(int count);
    /// The find is off the map for good.
    void Take();

    RoutineHandle claimDelay_;
    CollectableDataRuntime* find_ = nullptr;
};

}  // namespace wt

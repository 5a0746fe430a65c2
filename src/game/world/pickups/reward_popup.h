#pragma once

#include "game/ui/popups/base_popup.h"

namespace wt {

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

    kit::Widget Layout();

    void Init(int itemID);
    void OnClick_Claim();
    void OnClick_ClaimX2();
    void OnClick_Close();

private:
    void OnPreShow() override;
    /// Shows the balls or opens the boxes, and closes.
    void HandOver(int count);

    RoutineHandle claimDelay_;
};

}  // namespace wt

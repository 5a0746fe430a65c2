#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

struct SubpackExtension {
    /// Raised when today's allowance becomes claimable, or is claimed.
    static inline PerRun<Signal<>> OnUpdateStatus;
};

/// Sells the rebate card, and pays out the daily allowance.
class RebateCardPopup : public Component {
public:
    Ref<Object> subBtn, claimBtn, claimedBtn;

    kit::Widget Layout();
    /// Paints the card's monster while the popup is hidden: it is too large to paint on the tap that opens it.
    void PaintPortraitAhead() const;

    void OnClick_Claim();
    void OnClick_Sub();
    void OnClick_Close();

private:
    void OnEnable() override;
    void OnBought();
    void ShowButtons(bool isOwned);

    Ref<Object> ownedMark_;
};

}  // namespace wt

#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

/// Offers food for one rewarded ad. It starts hidden; switch it on to show it.
class AdOfferPopup : public Component {
public:
    Ref<ui::Text> quantityTxt;

    kit::Widget Layout();

    void OnClick_GetNow();
    void OnClick_Close();

private:
    void OnEnable() override;
};

}  // namespace wt

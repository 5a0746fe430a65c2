#pragma once

#include <vector>

#include "game/ui/popups/base_popup.h"

namespace wt {

/// Asks for a rating of one to five stars. A good one leads to the store page.
class RatePopup : public BasePopup {
public:
    std::vector<Ref<Object>> stars;  ///< The lit pictures, left to right.
    int rateIndex = 5;               ///< The tapped star; above them all until one is tapped.

    kit::Widget Layout();

    void OnClickStar(int index);
    void OnClick_Rate();
    void OnClick_Later();

private:
    void OnPreShow() override;
    Routine IEPulseStars();

    bool show_ = true;
};

}  // namespace wt

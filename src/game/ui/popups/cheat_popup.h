#pragma once

#include "game/ui/popups/base_popup.h"

namespace wt {

/// A developer's shortcuts. Its button on the home screen is always hidden.
class CheatPopup : public BasePopup {
public:
    kit::Widget Layout();

    void OnButtonClick_Show();
    void OnButtonClick_Close();
    void OnButtonClick_AddGold();
    void OnButtonClick_AddFoods();
    void OnButtonClick_AddDiamonds();
    /// Adds tickets for every tower.
    void OnButtonClick_AddRandomEggSharp();
    void OnButtonClick_MoveToCity1();
    void OnButtonClick_MoveToCity2();
    void OnButtonClick_MoveToCity3();
};

}  // namespace wt

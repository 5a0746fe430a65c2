#pragma once

#include "game/ui/popups/base_popup.h"

namespace wt {

/// Asks before wiping the saves. Its confirm button wakes only after a countdown.
class ResetPopup : public BasePopup {
public:
    static constexpr const char* RESET_GAME_SURE = "Yes, I want to reset all game!";

    Ref<ui::Button> btnSureReset;
    Ref<ui::Text> txtSureReset;
    float timeEnableSureBtn = 3;

    kit::Widget Layout();

    void OnBtnClick_SureResetGame();
    void OnBtnClick_NotResetGame();

private:
    void OnPreShow() override;
    void OnAfterShow() override;
    void OnCountdownSureBtn(float seconds);

    float _countdownTime = 0;
};

}  // namespace wt

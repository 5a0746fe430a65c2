/*
 * Holds back a wipe of the data with a countdown on the confirm button. `OnPreShow` disables the
 * button and drops an old subscription, `OnAfterShow` subscribes to the time counter, and the
 * callback enables the button and unsubscribes itself when the time is up.
 */
#include "game/ui/popups/reset_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/core/time/time_counter.h"

namespace wt {

void ResetPopup::OnPreShow() {
    // The countdown of an earlier showing may still be running.
    IngameTimeCounter::Instance()->RemoveEventCounterCallBack(this, &ResetPopup::OnCountdownSureBtn);
    btnSureReset->interactable = false;
    txtSureReset->SetText(fmt::format("{}", timeEnableSureBtn));
}

void ResetPopup::OnAfterShow() {
    // Starts from the full time once the body is open, so the opening animation does not use up
    // any of the wait.
    _countdownTime = timeEnableSureBtn;
    IngameTimeCounter::Instance()->AddEventCounterCallBack(this, &ResetPopup::OnCountdownSureBtn);
}

void ResetPopup::OnCountdownSureBtn(float seconds) {
    _countdownTime -= seconds;
    // Rounds up, so 2.4 seconds left reads 3 and 0 never appears. From 3 in steps of one second,
    // the label reads 2, then 1, then the confirm text.
    if (_countdownTime > 0) return txtSureReset->SetText(std::to_string(CeilToInt(_countdownTime)));
    btnSureReset->interactable = true;
    txtSureReset->SetText(RESET_GAME_SURE);
    IngameTimeCounter::Instance()->RemoveEventCounterCallBack(this, &ResetPopup::OnCountdownSureBtn);
}

void ResetPopup::OnBtnClick_SureResetGame() {
    GameplayManager::Instance()->StopTrackingPosition();
    DataManager::Instance()->CoClearDataRuntime();
    SingletonSceneManager::Instance()->LoadSingleGameplayScene();
}

void ResetPopup::OnBtnClick_NotResetGame() {
    Dismiss();
}

}  // namespace wt

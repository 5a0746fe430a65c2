/*
 * Declares the settings popup: the references that `Layout` fills in, the handlers its controls
 * call, and the hooks that wire and refresh them.
 */
#pragma once

#include "game/ui/popups/base_popup.h"

namespace wt {

class RateLauncher;
class ResetPopup;

/// Volumes, vibration, the social page, and the way to start over.
class SettingPopup : public BasePopup {
public:
    Ref<ui::Slider> musicSlider;
    Ref<ui::Slider> sfxSlider;
    Ref<ui::Button> btnVibrationOn;
    // Takes turns with `btnVibrationOn`; `ShowVibration` picks the active one.
    Ref<ui::Button> btnVibrationOff;
    Ref<ui::Text> versionTxt;
    // The confirmation, built in `Layout` as part of this popup.
    Ref<ResetPopup> popupReset;
    // Sits on the feedback button itself.
    Ref<RateLauncher> rateLauncher;

    kit::Widget Layout();

    void OnChangeMusicVolume(float volume);
    void OnChangeSFXVolumn(float volume);
    void OnBtnClick_Vibration();
    void OnBtnClick_ResetGame();
    void OnBtnClick_Fanpage();
    void OnBtnClick_Rate();
    void OnBtnClick_Feedback();
    void OnButtonClick_Close();

private:
    void Awake() override;
    void OnPreShow() override;
    void ShowVibration();
};

}  // namespace wt

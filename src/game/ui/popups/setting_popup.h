#pragma once

#include "game/ui/popups/base_popup.h"

namespace wt {

class ResetPopup;

/// Volumes, vibration, the social page, and the way to start over.
class SettingPopup : public BasePopup {
public:
    Ref<ui::Slider> musicSlider;
    Ref<ui::Slider> sfxSlider;
    Ref<ui::Button> btnVibrationOn;
    Ref<ui::Button> btnVibrationOff;
    Ref<ui::Text> versionTxt;
    Ref<ResetPopup> popupReset;

    kit::Widget Layout();

    void OnChangeMusicVolume(float volume);
    void OnChangeSFXVolumn(float volume);
    void OnBtnClick_Vibration();
    void OnBtnClick_ResetGame();
    void OnBtnClick_Fanpage();
    void OnButtonClick_Close();

private:
    void Awake() override;
    void OnPreShow() override;
    void ShowVibration();
};

}  // namespace wt

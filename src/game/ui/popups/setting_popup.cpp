/*
 * Connects the settings controls to the audio manager and the stored preferences. `Awake` wires
 * the sliders once, `OnPreShow` loads the stored values on each showing, and the click handlers
 * change a preference or lead on to another popup or service.
 */
#include "game/ui/popups/setting_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/services/rating/rate_manager.h"
#include "game/services/rating/rate_popup.h"
#include "game/services/services.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/popups/reset_popup.h"

namespace wt {

using Preferences = DataManager::PlayerPrefManager;

void SettingPopup::Awake() {
    // Connected here and not in `OnPreShow`, where each showing would add another connection.
    musicSlider->onValueChanged.Connect(this, &SettingPopup::OnChangeMusicVolume);
    sfxSlider->onValueChanged.Connect(this, &SettingPopup::OnChangeSFXVolumn);
    versionTxt->SetText("Version " + DataManager::Instance()->appVersion);
}

void SettingPopup::OnPreShow() {
    // The confirmation is a child of this popup, so it is hidden here to keep it from appearing
    // along with the settings.
    popupReset->SetActive(false);
    musicSlider->SetValue(Preferences::Music());
    sfxSlider->SetValue(Preferences::SoundFX());
    ShowVibration();
}

// Keeps just one of the two buttons active. Both call the same handler, so they act as one switch.
void SettingPopup::ShowVibration() {
    btnVibrationOn->SetActive(Preferences::Vibration());
    btnVibrationOff->SetActive(!Preferences::Vibration());
}

void SettingPopup::OnChangeMusicVolume(float volume) {
    AudioManager::Instance()->SetMusicVolumn(volume);
}

void SettingPopup::OnChangeSFXVolumn(float volume) {
    AudioManager::Instance()->SetSFXVolumn(volume);
}

void SettingPopup::OnBtnClick_Vibration() {
    Preferences::SetVibration(!Preferences::Vibration());
    AudioManager::Instance()->PlaySoundBtnClick();
    // Reads the preference back, so it must come after the change.
    ShowVibration();
}

void SettingPopup::OnBtnClick_ResetGame() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The settings stay open behind it, so declining the reset returns to them.
    popupReset->Show();
}

void SettingPopup::OnBtnClick_Fanpage() {
    AudioManager::Instance()->PlaySoundBtnClick();
    OpenSocialPage();
}

void SettingPopup::OnBtnClick_Rate() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Passed as the after-close action, so the rating popup opens only when this one has finished
    // shrinking and is hidden.
    Close({}, [] { GuiManager::Instance()->homeScreen->ratePopup->Show(); });
}

void SettingPopup::OnBtnClick_Feedback() {
    AudioManager::Instance()->PlaySoundBtnClick();
    rateLauncher->CallRatePopup();
}

void SettingPopup::OnButtonClick_Close() {
    Dismiss();
}

}  // namespace wt

/*
 * Builds the widget trees of the settings popup and of the reset confirmation nested in it. `Into`
 * stores a built part in a field of the popup, and the hooks and handlers use those fields later
 * without checking them, so a control that is dropped here must also go from the code that uses
 * it.
 */
#include "engine/ui/ui.h"
#include "game/services/rating/rate_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/reset_popup.h"
#include "game/ui/popups/setting_popup.h"

namespace wt {

using namespace kit;

namespace {

// The icon and the label have fixed widths, so the names line up from row to row, and the spacer
// pushes the control to the far side.
Widget SettingRow(Sprite icon, const char* name, const Widget& control) {
    return Row(Icon(std::move(icon), 104), Label(name, 44).Width(210).Align(Anchor::Left), Spacer(), control)
        .Height(theme::kButtonHeight)
        .Wide();
}

// The knob changes sides with the state: after the word when on, before it when off. The radius of
// 58 is half the height of 116, which makes the ends fully round.
Widget VibrationSwitch(bool on) {
    const Widget knob = Disc(theme::kPaper, 76).With(Ring(theme::kInk, theme::kOutline));
    const Widget word = Caption(on ? "On" : "Off").Wide();
    return (on ? ButtonOf(theme::kGo, word, knob) : ButtonOf(theme::kMuted, knob, word))
        .Name(on ? "VibrationOn" : "VibrationOff")
        .Size(240, 116)
        .Radius(58);
}

}  // namespace

Widget SettingPopup::Layout() {
    // Shared by both sliders so that they line up.
    constexpr float kSliderWidth = 380;
    // The close button goes through `OnButtonClick_Close`, and so through `Dismiss` with its
    // sound. The version text is built empty because `Awake` fills it in. The reset popup is
    // attached with `With`, outside the column of settings.
    return Popup(
               *this, {.title = "Settings", .onClose = [this] { OnButtonClick_Close(); }},
               Well(
                   SettingRow("music", "Music", Slider(theme::kAd).Name("Music").Width(kSliderWidth).Into(musicSlider)),
                   Divider(),
                   SettingRow("sound", "Sound", Slider(theme::kInfo).Name("Sound").Width(kSliderWidth).Into(sfxSlider)),
                   Divider(),
                   SettingRow("vibration", "Vibration",
                              Row(Each(2,
                                       [this](int on) {
                                           // Runs once for each state, with `on` as 0 or 1. Both
                                           // buttons are placed in the same row with the same
                                           // click handler, but go to separate fields so that
                                           // `ShowVibration` can hide one.
                                           return VibrationSwitch(on)
                                               .OnClick(this, &SettingPopup::OnBtnClick_Vibration)
                                               .Into(on ? btnVibrationOn : btnVibrationOff);
                                       }))))
                   .Gap(12)
                   .Wide(),
               Row(Button("star", "Rate us", theme::kPink).OnClick(this, &SettingPopup::OnBtnClick_Rate).Wide(),
                   Button("help", "Feedback", theme::kTeal)
                       .OnClick(this, &SettingPopup::OnBtnClick_Feedback)
                       .Add<RateLauncher>()
                       .Into(rateLauncher)
                       .Wide())
                   .Wide(),
               Row(Button("heart", "Follow us", theme::kInfo).OnClick(this, &SettingPopup::OnBtnClick_Fanpage).Wide(),
                   Button("retry", "Reset", theme::kDanger).OnClick(this, &SettingPopup::OnBtnClick_ResetGame).Wide())
                   .Wide(),
               Note("").Name("Version").Into(versionTxt))
        .With(Make<ResetPopup>().Into(popupReset));
}

// Not closable from the title, so the player leaves through one of the two buttons. The confirm
// button fills two fields, the button to enable and the text to change, because the countdown
// replaces its label until the wait is over.
Widget ResetPopup::Layout() {
    return Popup(*this, {.title = "Start over?", .color = theme::kDanger, .closable = false},
                 Stack(Glow(420, theme::kGold), Icon("warning", 240).Pulse()).Size(260),
                 Paragraph("Your monsters, badges and everything in your bag will be gone for good."),
                 Button(RESET_GAME_SURE, theme::kDanger)
                     .Name("Confirm")
                     .Wide()
                     .OnClick(this, &ResetPopup::OnBtnClick_SureResetGame)
                     .Into(btnSureReset)
                     .Into(txtSureReset),
                 Button("Keep playing").Name("Cancel").Wide().OnClick(this, &ResetPopup::OnBtnClick_NotResetGame));
}

}  // namespace wt

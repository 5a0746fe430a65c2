#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/custom_notify_text.h"
#include "game/ui/overlays/fps_display.h"
#include "game/ui/overlays/internet_checking_screen.h"

namespace wt {

using namespace kit;

Widget InternetCheckingScreen::Layout() {
    return Dialog({.title = "No connection", .color = theme::kNight}, Icon("offline", 280).Bob(),
                  Paragraph("Please check your internet connection and try again."),
                  Button("retry", "Retry").OnClick(this, &InternetCheckingScreen::OnClick_Retry))
        .Order(theme::order::kToast)
        .Hidden();
}

namespace {

/// Narrow enough to pass between the home screen's side columns, so that no button's label shows through it.
constexpr float kToastWidth = 640;
/// Above the middle of the screen, where the player and the partner stand, and below the board's buttons.
constexpr float kToastY = 250;
constexpr float kToastRise = 80;

}  // namespace

Widget Toast(const char* message) {
    return Pill(Caption(message, 40).Wide())
        .Tint(theme::kInk.WithAlpha(0.88f))
        .Radius(theme::kPanelRadius)
        .Pad(40, 30)
        .Width(kToastWidth)
        .At(Anchor::Center, 0, kToastY);
}

Widget CustomNotifyText::Layout() {
    return Layer(Toast("").Alpha(0).Into(text).Into(textTransform)).Hidden();
}

void CustomNotifyText::OnEnable() {
    constexpr float kRiseSeconds = 1;
    constexpr float kFadeSeconds = 0.4f;
    _seq.Kill();
    text->alpha = 0;
    textTransform->SetLocalPosition({0, kToastY, 0});
    // On real time, as popups are: a toast raised while a battle's pause stops the world would stay, unseen, and
    // every polite toast after it would wait for it for good.
    _seq = Tweens::Sequence(this)
               .Append(Tweens::MoveLocal(textTransform, Tweens::Axis::Y, kToastY + kToastRise, kRiseSeconds))
               .Join(Tweens::Fade(text, 1, kFadeSeconds))
               .Append(Tweens::Fade(text, 0, kFadeSeconds))
               .Unscaled()
               .OnComplete([this] { SetActive(false); });
}

Widget FPSDisplay::Layout() {
    return Label("", theme::kWidth * 2 / 50).Tint({1, 0, 0, 1}).At(Anchor::TopLeft).Into(label_);
}

void FPSDisplay::Update() {
    constexpr float kSmoothing = 0.1f;
    constexpr float kPhoneWidthInches = 2.7f;  // The window stands in for a phone's screen.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
    label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps) - {:.1f} dpi", deltaTime * 1000, 1 / deltaTime,
                                Screen::Width() / kPhoneWidthInches));
}

void FPSDisplay::ChangeDisplaySetting(int level) {
    Quality::SetLevel(level);
}

}  // namespace wt

/*
 * Sets the popup's wording on each showing, and can turn it into a thank-you that counts down and
 * closes itself. `StartCountdown` has to follow `Show`, because `OnPreShow` stops running routines
 * and restores the usual text.
 */
#include "game/ui/popups/coming_soon_popup.h"

#include "engine/ui/ui.h"
#include "game/services/services.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

void ComingSoonPopup::OnPreShow() {
    StopAllRoutines();
    title_->SetText(kTitle);
    textComingSoon->SetText(kText);
}

void ComingSoonPopup::StartCountdown() {
    title_->SetText("Thank you!");
    StopAllRoutines();
    StartRoutine(IECountdown());
}

Routine ComingSoonPopup::IECountdown() {
    constexpr int kAutoCloseSeconds = 5;
    // Counts 5, 4, 3, 2, 1 and closes after the wait that follows 1, so 0 is never shown.
    for (int left = kAutoCloseSeconds; left > 0; --left) {
        textComingSoon->SetText(fmt::format("Thank for rating !\n\n <size=50>Auto close after {}.</size>", left));
        co_await Seconds(1);
    }
    Close();
}

void ComingSoonPopup::OnClick_Close() {
    Dismiss();
}

void ComingSoonPopup::OnClick_Fanpage() {
    AudioManager::Instance()->PlaySoundBtnClick();
    OpenSocialPage();
}

}  // namespace wt

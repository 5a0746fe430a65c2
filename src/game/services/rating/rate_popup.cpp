/*
 * Pulses a row of stars, takes the player's pick and acts on it when Rate is tapped. Showing the
 * popup starts a routine that swells the stars in turn until a tap clears `show_`. The tap also
 * stores `rateIndex`, which decides whether the store page opens.
 */
#include "game/services/rating/rate_popup.h"

#include "game/core/data/data_manager.h"
#include "game/services/services.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/popups/coming_soon_popup.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

constexpr float kSwellSeconds = 0.2f;
constexpr float kPulseStepSeconds = 0.15f;
// Counted from zero, so index 3 is the fourth star. The starting `rateIndex` of 5 passes the test
// too.
constexpr int kLowestGoodIndex = 3;

}  // namespace

void RatePopup::OnPreShow() {
    show_ = true;
    StartRoutine(IEPulseStars());
}

Routine RatePopup::IEPulseStars() {
    for (const Ref<Object>& star : stars) star->SetActive(true);
    co_await Seconds(timeShow);
    for (const Ref<Object>& star : stars) {
        // Tested before each star, so that a tap stops the wave from swelling the rest.
        if (!show_) co_return;
        Tweens::Scale(star, 1.4f, kSwellSeconds).OnComplete([star] { Tweens::Scale(star, 1, kSwellSeconds); });
        co_await Seconds(kPulseStepSeconds);
    }
}

void RatePopup::OnClickStar(int index) {
    AudioManager::Instance()->PlaySoundStar();
    rateIndex = index;
    show_ = false;
    for (int i = 0; i < std::ssize(stars); ++i) {
        // A tween still running would overwrite the scale set on the next line.
        Tweens::Kill(stars[i]);
        stars[i]->SetLocalScale(i == index ? 1.5f : 1);
        stars[i]->SetActive(i <= index);
    }
    Tweens::Scale(stars.at(index), 1, kSwellSeconds);
}

void RatePopup::OnClick_Rate() {
    AudioManager::Instance()->PlaySoundBtnClick();
    DataManager::InstanceUserOffer().HasRateGame = true;
    Close();
    if (rateIndex >= kLowestGoodIndex) OpenUrl("market://details?id=" + Vendors::Get().settings.applicationId);
    ComingSoonPopup& thanks = *GuiManager::Instance()->homeScreen->comingSoonPopup;
    thanks.Show();
    thanks.StartCountdown();
}

void RatePopup::OnClick_Later() {
    Dismiss();
}

}  // namespace wt

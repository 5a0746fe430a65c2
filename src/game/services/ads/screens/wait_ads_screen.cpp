#include "game/services/ads/screens/wait_ads_screen.h"

#include "game/core/time/timer.h"

namespace wt {
namespace {

constexpr float kAutoHideSeconds = 5;

}  // namespace

void WaitAdsScreen::ShowScreen(bool hideBySelf, Action onClose) {
    action_ = std::move(onClose);
    if (IsActive()) return;
    autoHide_ = hideBySelf;
    SetActive(true);
}

void WaitAdsScreen::OnEnable() {
    const auto hide = [this] { HideScreen(); };
    if (autoHide_) Timer::Schedule(this, kAutoHideSeconds, hide, /*realTime=*/true);
}

void WaitAdsScreen::HideScreen() {
    SetActive(false);
    // A fault in the caller's action must not cost the player the reward that follows it.
    if (const Action action = std::exchange(action_, {})) Log::Guarded("the close action of an ad", action);
}

}  // namespace wt

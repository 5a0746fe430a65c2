/*
 * Shows an app-open ad when the app returns from the background, steered by OpenAdsFlag. A pause
 * turns None into Background; the resume resets the flag and asks for an ad only if it was
 * Background. Code that opens another ad sets OwnAd first, so that its pause and resume bring
 * none. StartService connects the ad events, through which each ended app-open ad loads the next.
 */
#include "game/services/ads/app_open_ad_launcher.h"

#include "game/services/ads/ad_safety_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/services/store/store.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

constexpr const char* kSampleUnit = "sample";

void LoadAd() {
    const std::string unit = AdsController::Instance()->testAds ? kSampleUnit : Vendors::Get().settings.appOpenUnit;
    if (!unit.empty() && !AdSafetyManager::IsLowDevice()) Vendors::Get().ads->Load(AdFormat::AppOpen, unit);
}

}  // namespace

void AppOpenAdLauncher::StartService() {
    Vendors::Get().ads->StartAppOpenAds();
    Vendors::Get().ads->raised.Connect(this, &AppOpenAdLauncher::OnAdEvent);
    LoadAd();
}

void AppOpenAdLauncher::OnAdEvent(const AdEvent& event) {
    const bool ended = event.kind == AdEvent::Kind::Hidden || event.kind == AdEvent::Kind::DisplayFailed;
    if (event.format == AdFormat::AppOpen && ended) LoadAd();
    // An ad that never appeared brings no resume that would clear the flag.
    if (event.kind == AdEvent::Kind::DisplayFailed) *OpenAdsFlag = Trip::None;
}

void AppOpenAdLauncher::OnPauseChanged(bool paused) {
    if (paused) {
        if (*OpenAdsFlag == Trip::None) *OpenAdsFlag = Trip::Background;
    } else if (std::exchange(*OpenAdsFlag, Trip::None) == Trip::Background && !Store::HasRemovedAds()) {
        Analytics::LogEvent("AdsAOA_TriggerShow");
        ShowIfAvailable();
    }
}

// The flag is set before Show, so that the pause caused by this ad does not count as a trip to the
// background and bring yet another ad.
void AppOpenAdLauncher::ShowIfAvailable() {
    AdService& ads = *Vendors::Get().ads;
    Analytics::LogEvent("AdsAOA_PassedLogic");
    if (!ads.IsReady(AdFormat::AppOpen)) return Analytics::LogEvent("AdsAOA_NotAvailable");
    Analytics::LogEvent("AdsAOA_CallShow");
    *OpenAdsFlag = Trip::OwnAd;
    ads.Show(AdFormat::AppOpen, "app_open");
}

}  // namespace wt

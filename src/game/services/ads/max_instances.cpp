/*
 * Loads and shows ads through the mediation service, and reports the steps to analytics and
 * attribution. Interstitial and rewarded ads share Load, OnLoadFailed and OnDisplayFailed, each
 * with its own Loader for the retry count and load guard. InitMAXSDK connects the service's events
 * to OnAdEvent, which sorts them by format; when an ad ends, the next load is asked for. Results
 * go to maxCallback, which must be set before the first event. Both formats share isShowingAds, by
 * which AdsController refuses a second ad.
 */
#include "game/services/ads/max_instances.h"

#include <algorithm>

#include "engine/core/diagnostics/log.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/services/ads/ad_safety_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/app_open_ad_launcher.h"
#include "game/services/analytics/firebase_manager.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

using Analytics::LogEvent;
using Analytics::SendAttribution;
using Kind = AdEvent::Kind;

// A second load of the same format is refused for this long, whether or not the first has been
// answered.
constexpr float kLoadGuardSeconds = 5;
/// A failed load is retried after 2, 4 ... 64 s.
constexpr int kMostRetryDoublings = 6;
constexpr const char* kFailedPlacement = "failed";

AdService& Ads() {
    return *Vendors::Get().ads;
}

FirebaseManager& Hub() {
    return *FirebaseManager::Instance();
}

bool CanLoadAds() {
    return DeviceFacts::Current().online && !AdSafetyManager::IsLowDevice();
}

void SetRewardedAvailable(bool available) {
    AdsController::Instance()->rewardedVideoAvailability = available;
}

// One impression goes to two services, each in its own shape: flat fields for analytics, and a
// revenue record with extras for attribution.
void TrackRevenue(const AdEvent& event) {
    const std::string platform = Ads().PlatformName();
    const char* format = NameOf(event.format);
    LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                               {"ad_unit_name", event.unit},
                               {"ad_format", format},
                               {"value", event.revenueUsd},
                               {"currency", "USD"},
                               {"ad_source", event.network}});
    const Json::Object extras = {{"ad_unit", event.unit}, {"ad_type", format}, {"placement", event.placement}};
    Vendors::Get().attribution->LogAdRevenue({event.network, platform, "USD", event.revenueUsd, extras});
}

void OnBannerEvent(const AdEvent& event) {
    if (event.kind == Kind::Loaded) LogEvent("AdsBanner_LoadDone");
    if (event.kind == Kind::LoadFailed) LogEvent("AdsBanner_LoadFail", {{"errormsg", event.error}});
}

void OnRectangleEvent(const AdEvent& event) {
    if (event.kind == Kind::Loaded) LogEvent("mrec_loaded");
    if (event.kind == Kind::LoadFailed) LogEvent("mrec_failed");
    if (event.kind == Kind::Clicked) LogEvent("mrec_clicked");
}

}  // namespace

void MaxInstances::InitMAXSDK() {
    Initialized = isMRecShowing = false;
    // The service may answer after this component is gone, hence the reference that is tested
    // first.
    Ads().Start(Vendors::Get().settings.adKey, [self = Ref(this)] {
        if (!self) return;
        // This also lets the reload timer in AdsController::Update start running.
        self->Initialized = true;
        // Connected before the first loads, so that their results are not missed.
        Ads().raised.Connect(self.Get(), &MaxInstances::OnAdEvent);
        self->LoadInterstitial();
        self->LoadRewardedAd();
    });
}

// `parameters` is a copy, so that the added checkpoint reaches neither the caller's list nor the
// attribution twin in ReportPair.
void MaxInstances::Report(const Loader& loader, const char* step, Json::Object parameters) {
    if (loader.format == AdFormat::Rewarded) parameters.emplace_back("LastCheckPoint", Hub().firebaseCached.lastPoint);
    LogEvent(loader.eventPrefix + step, parameters);
}

// For the rewarded loader and the step "LoadDone" this sends AdsReward_LoadDone and
// AF_AdsReward_LoadDone.
void MaxInstances::ReportPair(const Loader& loader, const char* step, const Json::Object& parameters) {
    Report(loader, step, parameters);
    SendAttribution("AF_" + loader.eventPrefix + step, parameters);
}

void MaxInstances::Load(Loader& loader) {
    const bool rewarded = loader.format == AdFormat::Rewarded;
    try {
        // Offline or on a low-spec device, no load is made and no retry is planned. A later call
        // tries again, such as the timer in AdsController or a show that finds nothing ready.
        if (!CanLoadAds()) return;
        if (Ads().IsReady(loader.format)) return;
        // From here on no ad is ready, so the availability falls even if the guard below refuses
        // the load.
        if (rewarded) SetRewardedAvailable(false);
        // The exchange tests and closes the guard in one step. Only the timer below opens it
        // again; a finished load does not.
        if (std::exchange(loader.isLoading, true)) return;
        const auto allowLoading = [&loader] { loader.isLoading = false; };
        Timer::Schedule(this, kLoadGuardSeconds, allowLoading, /*realTime=*/true);

        const Settings& settings = Vendors::Get().settings;
        Ads().Load(loader.format, rewarded ? settings.rewardedUnit : settings.interstitialUnit);
        LogEvent(loader.eventPrefix + "CallLoad");
        SendAttribution(rewarded ? "AF_AdsReward_CallLoad" : "AdsInter_CallLoad");
    } catch (const std::exception& error) {
        // An exception stops here and does not reach the caller. If the service's Load threw, the
        // guard stays closed until its timer runs out.
        Log::Error("Lỗi {}:{}", rewarded ? "LoadRewardedAd" : "LoadInterstitial", error.what());
        LogEvent(loader.eventPrefix + "LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

void MaxInstances::RetryLater(int& attempts, const std::string& error, Action load) {
    // The first failure raises the count to 1 and waits 1 << 1 = 2 s, the sixth waits 64 s, and
    // the seventh is capped at 64 s too. The cap also keeps the shift from overflowing.
    const int delaySeconds = 1 << std::min(++attempts, kMostRetryDoublings);
    Log::Debug("Quorvy: Load failed: {}\nRetrying in {}s...", error, delaySeconds);
    Timer::Schedule(this, static_cast<float>(delaySeconds), std::move(load));
}

void MaxInstances::OnLoadFailed(Loader& loader, const std::string& error) {
    if (loader.format == AdFormat::Rewarded) SetRewardedAvailable(false);
    // This comes before the report, because it raises retryAttempt and `failcount` is to include
    // this failure: the first one reports 1.
    RetryLater(loader.retryAttempt, error, [this, &loader] { Load(loader); });
    ReportPair(loader, "LoadFail", {{"failcount", loader.retryAttempt}, {"errormsg", error}});
    placementStr_ = kFailedPlacement;
}

void MaxInstances::OnDisplayFailed(Loader& loader, const std::string& error) {
    // Cleared first, so that AdsController accepts requests again.
    isShowingAds = false;
    Load(loader);
    // Reported before the placement is overwritten, so that the event still names the place that
    // asked for the ad.
    ReportPair(loader, "FailedToDisplay", {{"Placement", placementStr_}, {"errormsg", error}});
    placementStr_ = kFailedPlacement;
}

bool MaxInstances::ShowInterstitial(const std::string& placement) {
    placementStr_ = placement;
    Report(interstitial_, "PassedLogic", Placement());
    try {
        // Set before Show rather than after, so that a failure event raised from within the call
        // would not be overwritten. It is also the return value.
        isShowingAds = Ads().IsReady(AdFormat::Interstitial);
        if (isShowingAds) {
            Log::Debug("Quorvy: Showing Interstitial");
            Report(interstitial_, "CallShow", Placement());
            Ads().Show(AdFormat::Interstitial, placement);
        } else {
            Log::Debug("Quorvy: Interstitial Ad not ready");
            ReportPair(interstitial_, "NotAvailable", Placement());
            // A miss starts a load, so that a later request may find an ad.
            LoadInterstitial();
        }
    } catch (const std::exception& error) {
        // The caller gets false, as for an ad that is not ready, and goes on without one.
        isShowingAds = false;
        Log::Error("Exception Inter: {}", error.what());
        Report(interstitial_, "ShowFailTryCatch", Placement());
    }
    return isShowingAds;
}

bool MaxInstances::ShowRewardedAd(const std::string& placement) {
    placementStr_ = placement;
    ReportPair(rewarded_, "PassedLogic", Placement());
    try {
        isShowingAds = Ads().IsReady(AdFormat::Rewarded);
        // Reported before the service is called, so that after an exception the log still shows
        // how far the request came, followed by ShowFailTryCatch.
        ReportPair(rewarded_, isShowingAds ? "CallShow" : "NotAvailable", Placement());
        isShowingAds ? Ads().Show(AdFormat::Rewarded, placement) : LoadRewardedAd();
    } catch (const std::exception& error) {
        isShowingAds = false;
        ReportPair(rewarded_, "ShowFailTryCatch", Placement());
        Log::Error("Lỗi VideoAds: {}", error.what());
    }
    return isShowingAds;
}

void MaxInstances::OnAdEvent(const AdEvent& event) {
    // Revenue is taken out first because it is handled alike for every format, app-open ads
    // included, whose other events fall to the default below.
    if (event.kind == Kind::Revenue) return TrackRevenue(event);
    switch (event.format) {
        case AdFormat::Interstitial: return OnInterstitialEvent(event);
        case AdFormat::Rewarded: return OnRewardedEvent(event);
        case AdFormat::RewardedInterstitial: return OnRewardedInterstitialEvent(event);
        case AdFormat::Banner: return OnBannerEvent(event);
        case AdFormat::MediumRectangle: return OnRectangleEvent(event);
        default: return;
    }
}

void MaxInstances::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        // A successful load resets the count, so that the next failure waits 2 s again.
        case Kind::Loaded: interstitial_.retryAttempt = 0; return ReportPair(interstitial_, "LoadDone", {});
        case Kind::LoadFailed: return OnLoadFailed(interstitial_, event.error);
        case Kind::Displayed:
            interstitial_.retryAttempt = 0;
            // The first ad of all may have been a rewarded one, so that the two firsts are tested
            // apart.
            if (!Hub().firebaseCached.firstAds) Hub().Event_FirstAdsOpen();
            if (!Hub().firebaseCached.firstInterAds) Hub().Event_FirstInterAdsOpen();
            Hub().Event_CheckShowRemoveAdsOffer();
            return ReportPair(interstitial_, "Displayed", Placement());
        case Kind::Hidden:
            Report(interstitial_, "Closed", Placement());
            maxCallback->OnInterShowResult(true);
            isShowingAds = false;
            *AppOpenAdLauncher::ResumeFromAds = false;
            return LoadInterstitial();
        case Kind::DisplayFailed:
            // The listener first lets the waiting caller go on; then the state is cleared and a
            // replacement is asked for.
            maxCallback->OnInterShowResult(false);
            return OnDisplayFailed(interstitial_, event.error);
        default: return;
    }
}

void MaxInstances::OnRewardedEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded:
            rewarded_.retryAttempt = 0;
            SetRewardedAvailable(true);
            return ReportPair(rewarded_, "LoadDone", {});
        case Kind::LoadFailed: return OnLoadFailed(rewarded_, event.error);
        case Kind::Displayed:
            if (!Hub().firebaseCached.firstAds) Hub().Event_FirstAdsOpen();
            return ReportPair(rewarded_, "Displayed", Placement());
        // The grant hangs on this event alone. Hidden below clears the state, loads the next ad
        // and reports, but pays nothing.
        case Kind::Reward: return OnRewardReceived();
        case Kind::Hidden:
            isShowingAds = false;
            LoadRewardedAd();
            *AppOpenAdLauncher::ResumeFromAds = false;
            return ReportPair(rewarded_, "Closed", Placement());
        case Kind::DisplayFailed:
            maxCallback->OnRewardShowResult(false);
            return OnDisplayFailed(rewarded_, event.error);
        default: return;
    }
}

void MaxInstances::OnRewardReceived() {
    maxCallback->OnRewardShowResult(true);
    isShowingAds = false;
    ReportPair(rewarded_, "ReceivedReward", Placement());
    const int watched = ++Hub().firebaseCached.rewardWatchedCount;
    Hub().SaveCachedCheckpoint();
    // Equality sends each milestone as the count reaches it: the fifth reward sends
    // AF_AdsReward_Watch5, the sixth sends nothing.
    if (watched == 5 || watched == 10) SendAttribution(fmt::format("AF_AdsReward_Watch{}", watched));
    // The listener has already restarted the cool-downs with the old factor, so the 1 takes effect
    // from the next restart.
    DataManager::InstanceUserData().intersCappingAdjusted = 1;
}

void MaxInstances::LoadRewardedInterstitialAd() {
    if (!CanLoadAds()) return;
    Ads().Load(AdFormat::RewardedInterstitial, Vendors::Get().settings.rewardedInterstitialUnit);
}

// Returns false without starting a load when none is ready. The flag is set before Show, so that
// the return from this ad brings no app-open ad.
bool MaxInstances::ShowRewardedInterstitialAd(const std::string& placement) {
    if (!Ads().IsReady(AdFormat::RewardedInterstitial)) return false;
    *AppOpenAdLauncher::OpenAdsFlag = AppOpenAdLauncher::Trip::OwnAd;
    Ads().Show(AdFormat::RewardedInterstitial, placement);
    return true;
}

void MaxInstances::OnRewardedInterstitialEvent(const AdEvent& event) {
    Log::Debug("Rewarded interstitial: event {} {}", static_cast<int>(event.kind), event.error);
    // This format has no Loader, so its retry count is kept in a member of its own.
    if (event.kind == Kind::Loaded) rewardedInterstitialRetryAttempt_ = 0;
    if (event.kind != Kind::LoadFailed) return;
    RetryLater(rewardedInterstitialRetryAttempt_, event.error, [this] { LoadRewardedInterstitialAd(); });
}

void MaxInstances::RequestBanner() {
    Ads().Load(AdFormat::Banner, Vendors::Get().settings.bannerUnit);
    Ads().SetExtra(AdFormat::Banner, "adaptive_banner", "true");
    LogEvent("AdsBanner_CallLoad");
    SetBannerVisible(true);
}

void MaxInstances::SetBannerVisible(bool visible) {
    try {
        Ads().SetVisible(AdFormat::Banner, visible);
        // Set only after the service call, so that an exception leaves the flag at the last state
        // that went through.
        isBannerShowing = visible;
    } catch (const std::exception& error) {
        LogEvent("AdsBanner_LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

void MaxInstances::ToggleMRecVisibility() {
    // The exchange sets the flag as it tests it, so that only the first toggle loads the
    // rectangle.
    if (!std::exchange(hasRectangle_, true))
        Ads().Load(AdFormat::MediumRectangle, Vendors::Get().settings.rectangleUnit);
    isMRecShowing = !isMRecShowing;
    Ads().SetVisible(AdFormat::MediumRectangle, isMRecShowing);
    // The first toggle shows the rectangle and hides the banner, the second swaps them back. That
    // second one shows the banner even if HideBanner had hidden it before.
    SetBannerVisible(!isMRecShowing);
    if (!isMRecShowing) LogEvent("mrec_logic_show");
}

}  // namespace wt

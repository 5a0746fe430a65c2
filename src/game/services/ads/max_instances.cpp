#include "game/services/ads/max_instances.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/services/ads/ad_safety_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

using Analytics::LogEvent;
using Analytics::SendAttribution;
using Kind = AdEvent::Kind;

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

void TrackRevenue(const AdEvent& event) {
    const std::string platform = Ads().PlatformName();
    const char* format = NameOf(event.format);
    LogEvent("ad_impression", {{"ad_platform", platform},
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
    Ads().Start(Vendors::Get().settings.adKey, [self = Ref(this)] {
        if (!self) return;
        self->Initialized = true;
        Ads().raised.Connect(self.Get(), &MaxInstances::OnAdEvent);
        self->LoadInterstitial();
        self->LoadRewardedAd();
    });
}

void MaxInstances::Report(const Loader& loader, const char* step, Json::Object parameters) {
    if (loader.format == AdFormat::Rewarded) parameters.emplace_back("LastCheckPoint", Hub().firebaseCached.lastPoint);
    LogEvent(loader.eventPrefix + step, parameters);
}

void MaxInstances::ReportPair(const Loader& loader, const char* step, const Json::Object& parameters) {
    Report(loader, step, parameters);
    SendAttribution("AF_" + loader.eventPrefix + step, parameters);
}

void MaxInstances::Load(Loader& loader) {
    const bool rewarded = loader.format == AdFormat::Rewarded;
    try {
        if (!DeviceFacts::Current().online || AdSafetyManager::IsLowDevice()) return;
        if (Ads().IsReady(loader.format) || std::exchange(loader.isLoading, true)) return;
        const auto allowLoading = [&loader] { loader.isLoading = false; };
        Timer::Schedule(this, kLoadGuardSeconds, allowLoading, /*realTime=*/true);

        const Settings& settings = Vendors::Get().settings;
        Ads().Load(loader.format, rewarded ? settings.rewardedUnit : settings.interstitialUnit);
        LogEvent(loader.eventPrefix + "CallLoad");
        SendAttribution(rewarded ? "AF_AdsReward_CallLoad" : "AdsInter_CallLoad");
    } catch (const std::exception& error) {
        Log::Error("Lỗi {}:{}", rewarded ? "LoadRewardedAd" : "LoadInterstitial", error.what());
        LogEvent(loader.eventPrefix + "LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

void MaxInstances::OnLoadFailed(Loader& loader, const std::string& error) {
    const int delaySeconds = 1 << std::min(++loader.retryAttempt, kMostRetryDoublings);
    Log::Debug("Quorvy: Load failed: {}\nRetrying in {}s...", error, delaySeconds);
    Timer::Schedule(this, static_cast<float>(delaySeconds), [this, &loader] { Load(loader); });
    ReportPair(loader, "LoadFail", {{"failcount", loader.retryAttempt}, {"errormsg", error}});
    placementStr_ = kFailedPlacement;
}

void MaxInstances::OnDisplayFailed(Loader& loader, const std::string& error) {
    isShowingAds = false;
    Load(loader);
    ReportPair(loader, "FailedToDisplay", {{"Placement", placementStr_}, {"errormsg", error}});
    placementStr_ = kFailedPlacement;
}

bool MaxInstances::ShowInterstitial(const std::string& placement) {
    placementStr_ = placement;
    Report(interstitial_, "PassedLogic", Placement());
    try {
        isShowingAds = Ads().IsReady(AdFormat::Interstitial);
        if (isShowingAds) {
            Log::Debug("Quorvy: Showing Interstitial");
            Report(interstitial_, "CallShow", Placement());
            Ads().Show(AdFormat::Interstitial, placement);
        } else {
            Log::Debug("Quorvy: Interstitial Ad not ready");
            ReportPair(interstitial_, "NotAvailable", Placement());
            LoadInterstitial();
        }
    } catch (const std::exception& error) {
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
    if (event.kind == Kind::Revenue) return TrackRevenue(event);
    switch (event.format) {
        case AdFormat::Interstitial: return OnInterstitialEvent(event);
        case AdFormat::Rewarded: return OnRewardedEvent(event);
        case AdFormat::Banner: return OnBannerEvent(event);
        case AdFormat::MediumRectangle: return OnRectangleEvent(event);
        default: return;
    }
}

void MaxInstances::OnInterstitialEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded: interstitial_.retryAttempt = 0; return ReportPair(interstitial_, "LoadDone", {});
        case Kind::LoadFailed: return OnLoadFailed(interstitial_, event.error);
        case Kind::Displayed:
            interstitial_.retryAttempt = 0;
            if (!Hub().firebaseCached.firstAds) Hub().Event_FirstAdsOpen();
            if (!Hub().firebaseCached.firstInterAds) Hub().Event_FirstInterAdsOpen();
            Hub().Event_CheckShowRemoveAdsOffer();
            return ReportPair(interstitial_, "Displayed", Placement());
        case Kind::Hidden:
            Report(interstitial_, "Closed", Placement());
            maxCallback->OnInterShowResult(true);
            isShowingAds = false;
            return LoadInterstitial();
        case Kind::DisplayFailed:
            maxCallback->OnInterShowResult(false);
            return OnDisplayFailed(interstitial_, event.error);
        default: return;
    }
}

void MaxInstances::OnRewardedEvent(const AdEvent& event) {
    switch (event.kind) {
        case Kind::Loaded: rewarded_.retryAttempt = 0; return ReportPair(rewarded_, "LoadDone", {});
        case Kind::LoadFailed: return OnLoadFailed(rewarded_, event.error);
        case Kind::Displayed:
            if (!Hub().firebaseCached.firstAds) Hub().Event_FirstAdsOpen();
            return ReportPair(rewarded_, "Displayed", Placement());
        case Kind::Reward: return OnRewardReceived();
        case Kind::Hidden:
            isShowingAds = false;
            LoadRewardedAd();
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
    if (watched == 5 || watched == 10) SendAttribution(fmt::format("AF_AdsReward_Watch{}", watched));
    DataManager::InstanceUserData().intersCappingAdjusted = 1;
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
        isBannerShowing = visible;
    } catch (const std::exception& error) {
        LogEvent("AdsBanner_LoadFailTryCatch", {{"errormsg", error.what()}});
    }
}

void MaxInstances::ToggleMRecVisibility() {
    isMRecShowing = !isMRecShowing;
    Ads().SetVisible(AdFormat::MediumRectangle, isMRecShowing);
    SetBannerVisible(!isMRecShowing);
    if (!isMRecShowing) LogEvent("mrec_logic_show");
}

}  // namespace wt

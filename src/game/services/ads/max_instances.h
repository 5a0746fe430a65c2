#pragma once

#include <string>

#include "engine/io/json/json.h"
#include "engine/scene/component.h"
#include "vendors/ad_service.h"

namespace wt {

class OnMaxCallBackListener;

/// The game's layer over ad mediation: keeps an ad of each format loaded, shows it, and reports every step.
class MaxInstances : public Component {
public:
    OnMaxCallBackListener* maxCallback = nullptr;  ///< The wrapper, which sits on the same object.
    bool Initialized = false;
    bool isShowingAds = false;
    bool isBannerShowing = false;
    bool isMRecShowing = false;

    void InitMAXSDK();

    /// Each does nothing while offline, on a low-spec device, when an ad is ready, and within 5 s of the last load.
    void LoadInterstitial() { Load(interstitial_); }
    void LoadRewardedAd() { Load(rewarded_); }
    /// True when the service was asked to show one.
    bool ShowInterstitial(const std::string& placement);
    bool ShowRewardedAd(const std::string& placement);

    /// Nothing in the game asks for these: their events are only logged, and a failed load is tried again.
    void LoadRewardedInterstitialAd();
    bool ShowRewardedInterstitialAd(const std::string& placement);

    void RequestBanner();
    void SetBannerVisible(bool visible);
    /// The banner and the medium rectangle take turns.
    void ToggleMRecVisibility();

private:
    /// The load state of one full-screen format.
    struct Loader {
        AdFormat format;
        std::string eventPrefix;
        int retryAttempt = 0;
        bool isLoading = false;
    };

    void Load(Loader& loader);
    /// Counts a failed load, and runs `load` again after a wait that doubles each time.
    void RetryLater(int& attempts, const std::string& error, Action load);
    void OnLoadFailed(Loader& loader, const std::string& error);
    void OnDisplayFailed(Loader& loader, const std::string& error);
    void OnAdEvent(const AdEvent& event);
    void OnInterstitialEvent(const AdEvent& event);
    void OnRewardedEvent(const AdEvent& event);
    void OnRewardedInterstitialEvent(const AdEvent& event);
    void OnRewardReceived();

    /// To the analytics service; a rewarded ad's events also carry the last checkpoint.
    static void Report(const Loader& loader, const char* step, Json::Object parameters);
    /// `Report`, and its twin for the attribution service.
    static void ReportPair(const Loader& loader, const char* step, const Json::Object& parameters);
    Json::Object Placement() const { return {{"Placement", placementStr_}}; }

    Loader interstitial_{AdFormat::Interstitial, "AdsInter_"};
    Loader rewarded_{AdFormat::Rewarded, "AdsReward_"};
    int rewardedInterstitialRetryAttempt_ = 0;
    bool hasRectangle_ = false;
    std::string placementStr_;
};

}  // namespace wt

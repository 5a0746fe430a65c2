#pragma once

#include <string>

#include "engine/core/lifetime/signal.h"
#include "engine/scene/component.h"

namespace wt {

class MaxInstances;

/// Hears how a full-screen ad ended.
class OnMaxCallBackListener {
public:
    virtual ~OnMaxCallBackListener() = default;

    /// An interstitial closed (true) or failed to display.
    virtual void OnInterShowResult(bool complete) = 0;
    /// A rewarded ad paid (true) or failed to display. One that is closed early has no result.
    virtual void OnRewardShowResult(bool complete) = 0;
};

/// The game's one entry to full-screen ads. It lasts the whole run.
class AdsController : public Component, public OnMaxCallBackListener {
public:
    static Ref<AdsController> Instance() { return instance_; }

    bool testAds = false;          ///< App-open ads use the sample unit.
    bool dontShowForTest = false;  ///< Skips interstitials, and grants rewards without an ad.
    float intervalTimeToLoadReward = 5;

    // Cool-downs still to run, in scaled seconds.
    float timeShowInterValue = 300;
    float timeShowInterMonopolyValue = 300;
    float timeShowTowerValue = 300;
    float timeShowReOffer = 1200;  ///< Set and tested by the offer screen.

    bool rewardedVideoAvailability = false;  ///< The last load of a rewarded ad has finished well.
    Ref<MaxInstances> maxInstances;          ///< Empty until the ad services have started.

    /// Asks for an interstitial. `callback` runs once whatever happens; true means that the ad was skipped and it has
    /// run already. `forceInter` passes every test but that of a bought remove-ads pack.
    bool ShowInter(Action callback, const std::string& placement, bool forceInter = false, bool isMonopoly = false,
                   bool isTower = false);
    /// Asks for a rewarded ad; false when none was ready. `callbackFail` runs when the waiting overlay goes: after
    /// every ad, even a paid one, and before `callback`. A low-spec device gets `callback` at once, and nothing else.
    bool ShowReward(Action callback, const std::string& placement, Action callbackFail = {});
    /// Whether an interstitial of that kind must be skipped now.
    bool InterPause(bool isMonopoly, bool isTower) const;

    void OnInterShowResult(bool complete) override;
    void OnRewardShowResult(bool complete) override;

    void RequestBanner();
    void HideBanner();
    void ToggleMrec();

private:
    void Awake() override;
    void Update() override;

    Routine ie_InitalAds();
    void ShowInterNow(const Action& callback, const std::string& placement);
    void RestartCoolDowns();

    static inline Ref<AdsController> instance_;

    Action rewardCallback_;
    Action interCallback_;
    float intervalTime_ = 5;
};

}  // namespace wt

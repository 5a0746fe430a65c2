/*
 * Gates the game's interstitial and rewarded ads, and runs the caller's callback once the ad has
 * ended. A request puts up the waiting overlay, passes the tests here and goes on to MaxInstances,
 * which reports back through OnInterShowResult or OnRewardShowResult. These hide the overlay,
 * restart the cool-downs and post the callback to the main queue. Start-up waits in ie_InitalAds
 * for the data and analytics managers; until it has set maxInstances, a request ends without an
 * ad.
 */
#include "game/services/ads/ads_controller.h"

#include <algorithm>

#include "engine/core/tasks/main_queue.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/services/ads/ad_safety_manager.h"
#include "game/services/ads/app_open_ad_launcher.h"
#include "game/services/ads/max_instances.h"
#include "game/services/ads/screens/wait_ads_screen.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/store/store.h"
#include "game/ui/gui_manager.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

/// Real seconds for which the waiting overlay warns of an interstitial.
constexpr float kInterstitialDelay = 1;

/// Empty while there is no screen manager, as during a reset.
Ref<WaitAdsScreen> Overlay() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui ? gui->waitAdsScreen : nullptr;
}

// Without an overlay nothing is shown, and `onClose` is dropped without running.
void ShowOverlay(Action onClose = {}) {
    if (Overlay()) Overlay()->ShowScreen(/*hideBySelf=*/true, std::move(onClose));
}

void HideOverlay() {
    if (Overlay()) Overlay()->HideScreen();
}

/// Lets the caller go on without an ad. The overlay goes first, so that the caller may ask for another.
void ContinueWithoutAd(const Action& callback) {
    HideOverlay();
    if (callback) callback();
}

/// The return from this ad must not bring an app-open ad.
void MarkOwnAd() {
    *AppOpenAdLauncher::OpenAdsFlag = AppOpenAdLauncher::Trip::OwnAd;
    *AppOpenAdLauncher::ResumeFromAds = true;
}

void CountDown(float& seconds) {
    seconds = std::max(seconds - Time::Delta(), 0.0f);
}

}  // namespace

void AdsController::Awake() {
    // A newer controller replaces the older one, which is destroyed before the static reference
    // moves on.
    Destroy(instance_);
    instance_ = this;
    Scenes::KeepAcrossScenes(this);
    intervalTime_ = intervalTimeToLoadReward;
    StartRoutine(ie_InitalAds());
    Vendors::Get().host->StartSocialKit();
}

Routine AdsController::ie_InitalAds() {
    co_await Until(
        [] { return DataManager::Instance() && FirebaseManager::Instance() && FirebaseManager::Instance()->initDone; });
    maxInstances = Owner().Get<MaxInstances>();
    // The listener is set before the SDK starts, because MaxInstances calls it without a null
    // test.
    maxInstances->maxCallback = this;
    maxInstances->InitMAXSDK();
    if (AppOpenAdLauncher::Instance()) AppOpenAdLauncher::Instance()->StartService();

    co_await NextFrame();  // Gives a quick fetch the chance to set the first cool-down.
    co_await Until([] { return FirebaseManager::Instance()->remoteDone; });
    // Overwrites what is left of the cool-down that Update has been running down meanwhile, even
    // if it has already reached 0.
    timeShowInterValue = FirebaseManager::Instance()->timeShowFirstInters;
}

void AdsController::Update() {
    for (float* seconds : {&timeShowInterValue, &timeShowInterMonopolyValue, &timeShowTowerValue, &timeShowReOffer}) {
        CountDown(*seconds);
    }
    // The cool-downs above run from the first frame; the reload timer below waits until the ad SDK
    // is up.
    if (!maxInstances || !maxInstances->Initialized) return;
    CountDown(intervalTime_);
    if (intervalTime_ > 0) return;
    intervalTime_ = intervalTimeToLoadReward;
    // A steady poll, 5 s apart by default. It costs little, since MaxInstances::Load returns early
    // when an ad is ready or a load has just begun.
    maxInstances->LoadRewardedAd();
}

bool AdsController::InterPause(bool isMonopoly, bool isTower) const {
    // The monopoly flag wins when both are set. With timeShowInterValue at 12 and
    // timeShowTowerValue at 0, a tower request passes this test while a plain one is paused.
    const float coolDown = isMonopoly ? timeShowInterMonopolyValue : isTower ? timeShowTowerValue : timeShowInterValue;
    return dontShowForTest || coolDown > 0 || !GameplayManager::IsAchievementTutPoint() ||
           AdSafetyManager::IsLowDevice();
}

bool AdsController::ShowInter(Action callback, const std::string& placement, bool forceInter, bool isMonopoly,
                              bool isTower) {
    Analytics::LogEvent("AdsInter_TriggerShow", {{"Placement", placement}});
    Analytics::SendAttribution("AF_AdsInter_TriggerShow");
    ShowOverlay();
    // A forced request leaves out InterPause as a whole, but ShowInterNow still decides whether
    // there is an ad to show.
    if (Store::HasRemovedAds() || (!forceInter && InterPause(isMonopoly, isTower))) {
        ContinueWithoutAd(callback);
        return true;
    }
    const auto show = [this, callback = std::move(callback), placement] { ShowInterNow(callback, placement); };
    // Real time, so that the wait also ends while game time stands still.
    Timer::Schedule(this, kInterstitialDelay, show, /*realTime=*/true);
    return false;
}

void AdsController::ShowInterNow(const Action& callback, const std::string& placement) {
    // The ad state is tested here, after the wait, because another ad may have started in that
    // second.
    if (!maxInstances || maxInstances->isShowingAds || !maxInstances->ShowInterstitial(placement)) {
        return ContinueWithoutAd(callback);
    }
    // Kept until OnInterShowResult, which is reached both when the ad closes and when it fails to
    // display.
    interCallback_ = callback;
    MarkOwnAd();
}

void AdsController::OnInterShowResult(bool /*complete*/) {
    HideOverlay();
    RestartCoolDowns();
    // The exchange empties the member, so that one request cannot run its callback twice.
    MainQueue::Post(std::exchange(interCallback_, {}));
}

bool AdsController::ShowReward(Action callback, const std::string& placement, Action callbackFail) {
    Analytics::LogEvent(
        "AdsReward_ClickButton",
        {{"Placement", placement}, {"LastCheckPoint", FirebaseManager::Instance()->firebaseCached.lastPoint}});
    Analytics::SendAttribution("AF_AdsReward_ClickButton", {{"Placement", placement}});
    // Unlike ShowInter, this tests neither the cool-downs nor a bought remove-ads pack.
    if (dontShowForTest || AdSafetyManager::IsLowDevice()) {
        if (callback) callback();
        return true;
    }

    ShowOverlay(std::move(callbackFail));
    if (!maxInstances || maxInstances->isShowingAds || !maxInstances->ShowRewardedAd(placement)) {
        // Hiding the overlay comes before the notice, so that the two do not stand on screen
        // together.
        HideOverlay();
        if (GuiManager::Instance()) GuiManager::Instance()->ShowAdsNotAvailable();
        return false;
    }
    rewardCallback_ = std::move(callback);
    MarkOwnAd();
    return true;
}

void AdsController::OnRewardShowResult(bool complete) {
    // Taken out before it is posted, so that a callback which asks for another rewarded ad can
    // store its own without losing it.
    Action grant = std::exchange(rewardCallback_, {});
    UserOffer& offer = DataManager::InstanceUserOffer();
    ++offer.totalRewardCount;
    ++offer.dailyRewardCount;
    DataManager::SaveUserOffer();
    HideOverlay();
    RestartCoolDowns();
    // After a failed display the callback is dropped here, and nothing is granted.
    if (complete) MainQueue::Post(std::move(grant));
}

// Any full-screen ad that reports a result restarts the wait for each kind of interstitial. A base
// of 60 s with a factor of 1.5 gives 90 s. timeShowReOffer is left alone.
void AdsController::RestartCoolDowns() {
    const FirebaseManager& hub = *FirebaseManager::Instance();
    const float capping = DataManager::InstanceUserData().intersCappingAdjusted;
    timeShowInterValue = hub.timeShowInters * capping;
    timeShowInterMonopolyValue = hub.timeShowMonopolyInter * capping;
    timeShowTowerValue = hub.timeShowTowerInter * capping;
}

void AdsController::RequestBanner() {
    if (maxInstances && !dontShowForTest) maxInstances->RequestBanner();
}

void AdsController::HideBanner() {
    if (maxInstances) maxInstances->SetBannerVisible(false);
}

void AdsController::ToggleMrec() {
    if (maxInstances) maxInstances->ToggleMRecVisibility();
}

}  // namespace wt

/*
 * Starts analytics and push messages, and picks the offers and ad cool-downs that depend on story
 * progress. Awake loads the saved record and asks for a dependency check, whose answer sets off
 * the rest of the start-up. Later, the checkpoint events call ShowPopupOffer and
 * ChangeTimeShowInter with a character's key. Both look the key up in checkPoints and take a row
 * by the player's segment; the chosen offer leaves through the offerChosen signal.
 */
#include "game/services/analytics/firebase_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "vendors/vendors.h"

namespace wt {
namespace {

/// The first talk with this character only marks the player as asked to rate.
constexpr const char* kRatingCheckpoint = "3_0_-1";

bool HasAnyBall() {
    UserBagDataRuntime& bag = DataManager::InstanceUserData().bag;
    return bag.GetItem(ItemID::Ball_0) || bag.GetItem(ItemID::Ball_1) || bag.GetItem(ItemID::Ball_2);
}

bool IsFreeForAnOffer() {
    const Ref<GameplayManager> gameplay = GameplayManager::Instance();
    const Ref<GuiManager> gui = GuiManager::Instance();
    // With no GuiManager there is no reward popup to collide with, so the player counts as free.
    return gameplay && gameplay->isStartGame && !(gui && gui->collectionPopup->IsActive());
}

}  // namespace

void FirebaseManager::Awake() {
    if (!instance_) instance_ = this;
    Scenes::KeepAcrossScenes(this);
    Vendors::Get().analytics->CheckDependencies([self = Ref(this)](const std::string& problem) {
        // The answer may come after this component is gone, so the reference is tested first.
        if (self) self->OnDependenciesChecked(problem);
    });
    LoadCachedCheckpoint();
}

void FirebaseManager::OnDependenciesChecked(const std::string& problem) {
    // After a failure initDone stays false, and neither the session report nor push messaging
    // starts.
    if (!problem.empty()) return Log::Error("the analytics service cannot start: {}", problem);
    FetchRemoteValues();
    SessionStartEvent();
    AnalyticsService& analytics = *Vendors::Get().analytics;
    analytics.SetCollectionEnabled(isTrackingEnable);
    analytics.SetUserProperty("allow_personalized_ads", isTrackingEnable ? "YES" : "NO");
    StartPushMessaging();
    initDone = true;
    ReportOnce(&FirstOpenEvent::loadingScreen, "QRV_CP00");
}

void FirebaseManager::StartPushMessaging() {
    PushService& push = *Vendors::Get().push;
    // The signals are connected before the token is requested. A token can come through the signal
    // or as the answer to the request, and both ways end in SendTokenToAppsFlyer.
    push.tokenReceived.Connect(Ref(this), &FirebaseManager::OnTokenReceived);
    push.messageReceived.Connect(Ref(this), &FirebaseManager::OnMessageReceived);
    push.RequestToken(&FirebaseManager::SendTokenToAppsFlyer);
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
    SendTokenToAppsFlyer(token);
}

// It may run on a worker thread, so it touches nothing but the attribution client; an empty token is a failed fetch.
void FirebaseManager::SendTokenToAppsFlyer(const std::string& token) {
    if (!token.empty()) Vendors::Get().attribution->SetUninstallToken(token);
}

void FirebaseManager::OnMessageReceived(const std::string& message) {
    Log::Debug("Push message: {}", message);
}

size_t FirebaseManager::CheckpointIndex(const std::string& checkpoint) const {
    return std::ranges::find(checkPoints, checkpoint) - checkPoints.begin();
}

void FirebaseManager::ShowPopupOffer(const std::string& checkpoint) {
    UserOffer& offer = DataManager::InstanceUserOffer();
    if (checkpoint == kRatingCheckpoint && !offer.HasRateGame) {
        offer.HasRateGame = true;
        return;
    }
    if (!GameplayManager::IsOfferTutPoint()) return;

    const bool hasCaught = DataManager::InstanceOtherDataRuntime().Add_to_zephdex;
    // The offers for balls and for removing ads come first and return early, so the checkpoint is
    // not marked as passed and userOfferID keeps its old row.
    if (hasCaught && !HasAnyBall()) return offerChosen.Emit({Offer::Kind::Balls});
    if (hasCaught && firebaseCached.readyToShowAdsRemoveOffer && IsFreeForAnOffer()) {
        offerChosen.Emit({Offer::Kind::RemoveAds});
        // Clears the ready flag, so this offer waits until enough further interstitials have been
        // counted.
        return Event_ResetShowRemoveAdsOffer();
    }

    // The order must match the numeric values of UserType; a value past the end makes at() throw.
    // With the default lists, row 0 and key "2_1_-1" (index 2) give popup 0.
    const std::array rows = {userFreeOffer, userReward1Offer, userReward2Offer, userIap1Offer, userIap2Offer};
    userOfferID = rows.at(static_cast<size_t>(offer.userType));
    if (const size_t index = CheckpointIndex(checkpoint); index < checkPoints.size()) {
        offerChosen.Emit({Offer::Kind::Checkpoint, userOfferID[index], offer.userType});
        offer.checkpointsPassed[index] = true;
    } else {
        // A key outside the list still gets an offer, without a popup id and without marking a
        // checkpoint.
        offerChosen.Emit({Offer::Kind::Again, 0, offer.userType});
    }
    DataManager::SaveUserOffer();
}

void FirebaseManager::ChangeTimeShowInter(const std::string& checkpoint) {
    // About three years in seconds, which in practice turns these interstitials off.
    constexpr float kNever = 1e8f;
    static constexpr float kSecondsBySegment[][4] = {{300, 240, 270, 180},
                                                     {420, 360, 390, 300},
                                                     {660, 600, 630, 540},
                                                     {kNever, kNever, kNever, kNever},
                                                     {kNever, kNever, kNever, kNever}};
    // Rows follow the numeric values of UserType, which must stay below five. Columns are the
    // first four checkpoints: in row 0 the default key "2_1_-1" has index 2 and gives 270 seconds.
    const auto& seconds = kSecondsBySegment[static_cast<size_t>(DataManager::InstanceUserOffer().userType)];
    const size_t index = CheckpointIndex(checkpoint);
    // Later checkpoints and unknown keys leave the current cool-down alone.
    if (index >= std::size(seconds)) return;
    timeShowInters = seconds[index];
    Log::Debug("Interstitial cool-down: {} s", timeShowInters);
}

}  // namespace wt

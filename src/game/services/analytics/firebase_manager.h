#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/lifetime/signal.h"
#include "engine/scene/component.h"
#include "game/core/data/records/rewards/user_offer.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/funnel_record.h"

namespace wt {

/// The hub of analytics and remote tuning. It lasts the whole run.
class FirebaseManager : public Component {
public:
    using FirebaseCached = wt::FirebaseCached;

    /// What `ShowPopupOffer` asks of the offer screen.
    struct Offer {
        enum class Kind { Balls, RemoveAds, Checkpoint, Again };

        Kind kind;
        int id = 0;  ///< The popup to open, for a checkpoint.
        UserType segment = UserType::UserFree;
    };

    static Ref<FirebaseManager> Instance() { return instance_; }

    bool isTrackingEnable = true;

    // Tuning that the remote values may change. Times are seconds.
    float timeShowInters = 240;  ///< The cool-downs of interstitials after any ad, before the capping factor.
    float timeShowMonopolyInter = 240;
    float timeShowTowerInter = 240;
    float timeShowFirstInters = 300;
    int levelToDisableAdsUpgrade = 59;
    bool showOpenAds = true;
    std::vector<int> adsUnlockSlotPet = {1, 2, 3};
    std::vector<int> rewardWinCheckpointFood = {9, 29, 37, 46};
    /// Keys of the world characters after whom an offer opens, in story order.
    std::array<std::string, kOfferCheckpointCount> checkPoints = {"1_0_5", "0_0_5",  "2_1_-1", "8_1_-1",
                                                                  "0_1_8", "2_2_-1", "8_2_-1"};
    UserOfferID userFreeOffer = {5, 3, 0, 6, 4, 1, 9};
    UserOfferID userReward1Offer = {5, 3, 0, 6, 4, 10, 9};
    UserOfferID userReward2Offer = {5, 3, 1, 6, 4, 10, 11};
    UserOfferID userIap1Offer = {5, 3, 9, 8, 4, 10, 11};
    UserOfferID userIap2Offer = {9, 3, 8, 10, 4, 6, 11};

    // Tuning that they do not.
    int adsMonetizingValue = 1;  ///< Factor on the diamond prices in battle.
    float timeShowOffer = 10;
    float timeCapingOffer = 100;
    int rewardQuantity = 200;  ///< Food of the timed ad offer.

    FirebaseCached firebaseCached;
    UserOfferID userOfferID{};  ///< The row that the last `ShowPopupOffer` picked.
    bool initDone = false;
    bool remoteDone = false;

    Signal<const Offer&> offerChosen;

    bool IsShowOpenAds() const { return showOpenAds; }
    void LoadCachedCheckpoint() { firebaseCached = FirebaseCached::Load(); }
    void SaveCachedCheckpoint() const { firebaseCached.Save(); }

    /// Opens the offer, if any, that follows a talk or battle with the character of that key.
    void ShowPopupOffer(const std::string& checkpoint);
    void ChangeTimeShowInter(const std::string& checkpoint);

    /// The first time in this install: sets the flag, sends the event and saves. A name that starts with "AF_" goes to
    /// the attribution service. True when it was sent: `ReportOnce(&FirstOpenEvent::firstBattle, "QRV_CP07")`.
    bool ReportOnce(bool FirstOpenEvent::*flag, const std::string& eventName);

    void SessionStartEvent();
    void Event_Interact(const std::string& eventName, int id);
    void Event_LogCheckPoint(const std::string& id);
    void Event_StartBattleCheckPoint(const std::string& id);
    void Event_EndBattleCheckPoint(const std::string& id);
    void Event_LogSessionBattleStart(int value);
    void Event_ClickChooseMinigame(const std::string& name);
    void Event_UnlockMinigame(const std::string& name);
    void Event_BattleStart(bool isPvP);
    void Event_FishingInteract();
    void Event_SpendVirtualCurrency(const std::string& currency, int value, const std::string& placement);
    void Event_EarnVirtualCurrency(const std::string& currency, int value, const std::string& placement);

    void Event_FirstAdsOpen();
    void Event_FirstInterAdsOpen();
    void Event_CheckShowRemoveAdsOffer();
    void Event_ResetShowRemoveAdsOffer();

    void TowerTutorialFinished(int index);
    void TowerLevelStart(const std::string& tower, int level);
    void TowerLevelCompleted(const std::string& tower, int level);
    void TowerLevelFailed(const std::string& tower, int level);
    void TowerLevelRevive(const std::string& tower, int level);
    void UseBooster(const std::string& booster, const std::string& tower, int level);
    void UseReviveIngame(const std::string& tower, int level);

    void Event_MonsterRaceStart(int level);
    void Event_MonsterRaceWin(int level);
    void Event_MonsterRaceLose(int level);
    void Event_MonsterRaceDie(int level);
    void Event_MonsterRaceRevive(int level);
    void Event_MonsterRaceXClaim(int level);

private:
    void Awake() override;
    /// Reports the play-time marks.
    void Update() override;

    void OnDependenciesChecked(const std::string& problem);
    void StartPushMessaging();
    static void OnTokenReceived(const std::string& token);
    static void SendTokenToAppsFlyer(const std::string& token);
    static void OnMessageReceived(const std::string& message);
    void FetchRemoteValues();
    void ReadRemoteValues(const Json& values);
    void ApplyCheckpointFood() const;
    /// Its place among `checkPoints`, or their count.
    size_t CheckpointIndex(const std::string& checkpoint) const;

    static inline Ref<FirebaseManager> instance_;
};

}  // namespace wt

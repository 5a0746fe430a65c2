/*
 * Shows the amount of food on offer each time the popup is switched on, and grants it through
 * AdsController::ShowReward.
 */
#include "game/services/ads/screens/ad_offer_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {
namespace {

constexpr float kCountUpSeconds = 0.5f;

}  // namespace

void AdOfferPopup::OnEnable() {
    quantityTxt->SetText(fmt::format("x{}", FirebaseManager::Instance()->rewardQuantity));
}

void AdOfferPopup::OnClick_GetNow() {
    Analytics::LogEvent("AdsOffer_Apple_WatchAds");
    const auto grant = [self = Ref(this)] {
        // The food is added even if the popup is gone by then; only the hiding below needs it.
        DataManager::InstanceUserData().AddFood(FirebaseManager::Instance()->rewardQuantity, kCountUpSeconds, "");
        if (self) self->SetActive(false);
    };
    // The result is not used: when no ad is ready, the popup stays open for another try.
    AdsController::Instance()->ShowReward(grant, "Ad_offer");
}

void AdOfferPopup::OnClick_Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    SetActive(false);
}

}  // namespace wt

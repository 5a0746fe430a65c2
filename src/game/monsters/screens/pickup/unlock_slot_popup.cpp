/*
 * Sells the slot in curData, which has to be set before the popup is shown. OnEnable shows the
 * button for that slot's type of cost and writes its price or its count of ads. Gold and diamonds
 * unlock the slot at once, while ads add up over several visits; each way ends in UnlockHihi on
 * the slot.
 */
#include "game/monsters/screens/pickup/unlock_slot_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

void UnlockSlotPopUp::OnEnable() {
    // Comes before the check of curData, so that it pairs with OnDisable, which brings the mark
    // back in every case.
    if (givesWay) givesWay->SetActive(false);
    if (!curData) return;
    using enum MonsterCardPickup::CostType;
    const MonsterCardPickup& slot = *curData;
    const UserDataRuntime& user = DataManager::InstanceUserData();
    unlockWithGoldButton->SetActive(slot.costType == Gold);
    unlockWithDiamondButton->SetActive(slot.costType == Diamond);
    unlockWithAdsButton->SetActive(slot.costType == Ads);

    if (slot.costType == Gold) {
        description->SetText(fmt::format("Using {} coin to unlock this slot", slot.curGoldCost));
        goldCostText->SetText(std::to_string(slot.curGoldCost));
        // The balance is compared here, as the popup opens; the click handler takes the price
        // without comparing again.
        unlockWithGoldButton->interactable = user.coin >= slot.curGoldCost;
    } else if (slot.costType == Diamond) {
        description->SetText(fmt::format("Using {} diamonds to unlock this slot", slot.curDiamondCost));
        diamondCostText->SetText(std::to_string(slot.curDiamondCost));
        unlockWithDiamondButton->interactable = user.diamond >= slot.curDiamondCost;
    } else {
        description->SetText("Watch enough ads to unlock this slot");
        adsWatched->SetText(fmt::format("{}/{}", user.adsWatchedCount, slot.curMaxAds));
    }
}

void UnlockSlotPopUp::OnDisable() {
    if (givesWay) givesWay->SetActive(true);
}

void UnlockSlotPopUp::Close() {
    AudioManager::Instance()->PlaySoundBtnClose();
    SetActive(false);
}

// The negative amount takes the coins away. The popup closes before the slot is unlocked, so the
// mark it hid is back by then.
void UnlockSlotPopUp::OnClick_UsingGold() {
    DataManager::InstanceUserData().AddCoin(-curData->curGoldCost, kCountUpSeconds, "");
    SetActive(false);
    curData->UnlockHihi();
}

void UnlockSlotPopUp::OnClick_UsingDiamond() {
    DataManager::InstanceUserData().AddDiamond(-curData->curDiamondCost, kCountUpSeconds, "");
    SetActive(false);
    curData->UnlockHihi();
}

// The label names the ad about to be watched: with 1 of 3 behind the player it reads "Unlock 2/3".
// The count itself rises only in the callback.
void UnlockSlotPopUp::OnClick_WatchAds() {
    const int watched = DataManager::InstanceUserData().adsWatchedCount;
    AskForAd("Unlock_slot_monster", fmt::format("Unlock {}/{}", watched + 1, curData->curMaxAds),
             [this] { CountAd(); });
}

// The count belongs to the user and not to a slot, so it returns to 0 when a slot is unlocked and
// the next one starts afresh. With a target of 3, the third ad unlocks and resets. The popup
// closes after each ad, whether or not it was the last.
void UnlockSlotPopUp::CountAd() {
    int& watched = DataManager::InstanceUserData().adsWatchedCount;
    // The target is a remote value, and may have been lowered below the saved count.
    if (++watched >= curData->curMaxAds) {
        watched = 0;
        curData->UnlockHihi();
    }
    SetActive(false);
}

}  // namespace wt

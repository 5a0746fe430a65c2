/*
 * Drives the popup for an item found on the map. Init fills it for a chest, a ball or a plain item
 * and keeps a pointer to the find's map entry; OnPreShow then holds back the plain claim so that
 * the doubled one is seen first. Both claims end in HandOver, with a count of 1 or 2, while
 * closing only takes the find and dismisses the popup. Take marks the entry as collected and lets
 * go of the pointer, so the entry must stay alive until then.
 */
#include "game/world/pickups/reward_popup.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/records/world/world_data.h"
#include "game/core/time/timer.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {
namespace {

constexpr float kPlainClaimDelaySeconds = 2;
constexpr const char* kBallPlacement = "BallInMap_Reward_Popup";
constexpr const char* kKeptBall = "It's in your bag already: closing keeps it. The ad finds one more.";

void ReportOffer(std::string_view find, const char* placement) {
    // World ids count from 0 and the event names from 1: a chest in world 0 reports
    // Map1_x2_reward_claim_box.
    const int map = DataManager::InstanceTransformDataRuntime().currentWorldID + 1;
    Analytics::LogEvent(fmt::format("Map{}_x2_reward_claim_{}", map, find), {{"Placement", placement}});
}

}  // namespace

void RewardPopup::Init(int itemID, CollectableDataRuntime& find) {
    id = itemID;
    find_ = &find;
    const ItemAsset& item = AssetManager::GetItemAsset(id);
    const bool isChest = DataManager::IsBoxItem(id);
    const bool isBall = DataManager::IsBallItem(id);
    iconImg->sprite = item.icon;
    giftNameTxt->SetText(item.name);
    numberGiftTxt->SetActive(isChest || isBall);
    adsImg->SetActive(isChest || isBall);
    // A chest is not in the bag, so closing on it would throw it away.
    closeBtn->SetActive(!isChest);
    find.isCollected = !isChest;
    keepNote->SetText(isBall ? kKeptBall : "");
    keepNote->Owner().SetActive(isBall);

    if (isChest) {
        descriptionTxt->SetText("Open the box to earn resources to power up your team!");
        ReportOffer("box", "BoxInMap_Reward_Popup");
    } else if (isBall) {
        descriptionTxt->SetText("You can use this ball after defeat a wild Zephlin to catch it!");
        Analytics::LogEvent("AdsReward_ShowButton", {{"Placement", kBallPlacement}});
        ReportOffer("ball", kBallPlacement);
        Analytics::SendAttribution("AF_AdsReward_ShowButton", {{"Placement", kBallPlacement}});
    } else {
        descriptionTxt->SetText("You receive <color=yellow>" + item.name + "</color>");
    }
}

void RewardPopup::OnPreShow() {
    claimBtn->SetActive(false);
    claimX2Btn->SetActive(true);
    // A timer left from an earlier showing could bring the button in before this showing's two
    // seconds are over.
    claimDelay_.Stop();
    claimDelay_ = Timer::Schedule(this, kPlainClaimDelaySeconds, [this] {
        claimBtn->SetActive(true);
        claimBtn->SetLocalScale(0);
        Tweens::Scale(claimBtn, 1.0f, 0.5f).Ease(Ease::OutBack);
    });
}

void RewardPopup::OnClick_Claim() {
    // The exchange sets the flag while reading the old one, so the event is logged for the first
    // claimed ball and not again.
    if (DataManager::IsBallItem(id) &&
        !std::exchange(DataManager::InstanceOtherDataRuntime().Ball_Collect_close, true)) {
        Analytics::LogEvent("Ball_Collect_close");
    }
    AudioManager::Instance()->PlaySoundBtnClose();
    HandOver(1);
}

void RewardPopup::OnClick_ClaimX2() {
    const bool isBall = DataManager::IsBallItem(id);
    // Runs only when the ticket controller calls it. One ball is in the bag already, so a single
    // one is added though 2 are shown; a chest gets its doubling from the count passed to the box
    // screen.
    const auto grant = [this, isBall] {
        if (isBall) DataManager::InstanceUserData().bag.AddItem(id, 1);
        HandOver(2);
    };
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(
        grant, isBall ? kBallPlacement : "ChestInMap_Reward_Popup", "x2 reward");
}

void RewardPopup::OnClick_Close() {
    Take();
    Dismiss();
}

// Calling this again does nothing, because the pointer is dropped after the first time.
void RewardPopup::Take() {
    if (find_) find_->isCollected = true;
    find_ = nullptr;
}

void RewardPopup::HandOver(int count) {
    // Closing lets the world run again, so it comes before what opens next; after it, a wild monster could strike
    // under a gift box that then never finishes opening.
    Take();
    Close();
    GuiManager& gui = *GuiManager::Instance();
    if (DataManager::IsBallItem(id)) gui.collectionPopup->Show({{false, id, count, BagAssetType::Item}});
    // The screen takes the chest's offset from Normal_Chest, so Normal_Chest itself gives 0. An
    // item that is neither ball nor box opens nothing.
    if (DataManager::IsBoxItem(id)) gui.ShowOpenBoxScreen(id - ItemID::Normal_Chest, false, false, count);
}

}  // namespace wt

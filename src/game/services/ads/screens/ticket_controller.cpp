/*
 * Runs the popup that stands between the player and a reward, to be paid for with an ad or a
 * ticket. ShowRewardNewVersion stores the grant, the placement and the close action, then
 * TicketPopupInit resets and shows the popup. From there a click spends a ticket, starts an ad or
 * closes the gate, and each path hides the popup before any stored action runs. Buying the ticket
 * pack is a side path that leaves the gate open.
 */
#include "game/services/ads/screens/ticket_controller.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/services/store/store.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {
namespace {

constexpr float kCountUpSeconds = 0.5f;

int TicketCount() {
    return DataManager::InstanceUserData().bag.GetItemCount(ItemID::Ads_Ticket);
}

}  // namespace

// A second call replaces both stored actions, so a close action still waiting from the first call
// is dropped without running.
void TicketController::ShowRewardNewVersion(Action grant, const std::string& placement, const std::string& prize,
                                            Action onClose) {
    prizeText->SetText(prize);
    callback_ = std::move(grant);
    placement_ = placement;
    callbackClose_ = std::move(onClose);
    TicketPopupInit();
}

void TicketController::TicketPopupInit() {
    // Closing the gate leaves the pack popup as it was, so it is reset here at each opening.
    popupTicketPack->SetActive(false);
    goToPurchaseBTN->SetActive(false);
    x1TicketBTN->SetActive(true);
    ticketGetText->SetText(fmt::format("x{}", valTicket));
    boxGetText->SetText(fmt::format("x{}", valBox3));
    appleText->SetText(fmt::format("x{}", valApple));
    ShowTicketCount();
    parent->SetActive(true);
}

void TicketController::Update() {
    // Polled while the gate is open, so tickets gained meanwhile, as from the pack, show without a
    // notification.
    if (parent->IsActive()) ShowTicketCount();
}

void TicketController::ShowTicketCount() {
    const int count = TicketCount();
    // With 3 tickets the text reads "(1/3)" and the cover is off. With none the cover goes on and
    // the text keeps its last value.
    btn_disablePurchase->SetActive(count <= 0);
    if (count > 0) remainTicketText->SetText(fmt::format("(1/{})", count));
}

// The gate hides before it calls out, and calls a copy: the callee may open the gate again.
void TicketController::OnClick_x1Ticket() {
    if (TicketCount() <= 0) return;
    DataManager::InstanceUserData().bag.AddItem(ItemID::Ads_Ticket, -1);
    parent->SetActive(false);
    const Action grant = callback_;
    grant ? grant() : Log::Debug("OnClick_x1Ticket Callback null");
}

void TicketController::OnClick_WatchAds() {
    // Without a grant there is nothing for an ad to pay, so the click does nothing and the gate
    // stays open.
    if (!callback_) return;
    parent->SetActive(false);
    // The ad may outlast this component, hence the test of the reference before the close action
    // runs.
    AdsController::Instance()->ShowReward(callback_, std::string(placement_), [self = Ref(this)] {
        if (self) self->RunCloseAction();
    });
}

void TicketController::OnClick_CloseTicketPopup() {
    AudioManager::Instance()->PlaySoundBtnClose();
    parent->SetActive(false);
    RunCloseAction();
}

void TicketController::RunCloseAction() {
    // The field is emptied before the call. That keeps the action to one run, and lets it open the
    // gate again with a new close action that is not wiped afterwards.
    if (const Action action = std::exchange(callbackClose_, {})) action();
}

void TicketController::OnClick_GoToPurchase() {
    popupTicketPack->SetActive(true);
}

void TicketController::OnClick_CloseBuyPack() {
    popupTicketPack->SetActive(false);
}

void TicketController::OnClick_BuyPack() {
    Store::Buy(ShopProductNames::Ticket_pack, [self = Ref(this)] { self->GrantPack(); });
}

void TicketController::GrantPack() {
    Analytics::LogEvent("IAP_Ticket_popup");
    UserDataRuntime& user = DataManager::InstanceUserData();
    user.bag.AddItem(ItemID::Ads_Ticket, valTicket);
    user.AddFood(valApple, kCountUpSeconds, "");
    user.bag.AddItem(ItemID::Ball_2, valBox3);
    // While the world's interface is hidden, the gate uses the reward popup of its own scene.
    Ref<CollectRewardPopup> popup = GuiManager::Instance()->collectionPopup;
    if (!GuiManager::Instance()->IsActive()) popup = Owner().Parent()->FindInChildren<CollectRewardPopup>(Search::All);
    // These rows repeat the amounts credited above, so a change to the pack's contents has to be
    // made in both places. Food has no item id and passes -1.
    popup->Show({{false, ItemID::Ads_Ticket, valTicket, BagAssetType::Item},
                 {false, -1, valApple, BagAssetType::Food},
                 {false, ItemID::Ball_2, valBox3, BagAssetType::Item}});
    popupTicketPack->SetActive(false);
}

}  // namespace wt

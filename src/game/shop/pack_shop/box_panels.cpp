/*
 * Opens boxes in the shop, paid for from the bag, with coins or diamonds, by a free turn or by
 * watching an ad. A deal is put together on the spot for each caption and each opening, so it
 * works from the player's current balance. The timed panel loads its saved record when its events
 * are added, and from then on each tick decides whether a free turn is ready. The click on its
 * button relies on that decision instead of working out the time again.
 */
#include "game/shop/pack_shop/box_panels.h"

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/shop/packs/packed_record.h"
#include "game/ui/gui_manager.h"

namespace wt {

namespace {

constexpr float kCountUpSeconds = 0.5f;
constexpr int kFreeWaitMinutes = 10;

/// Boxes of one kind, and what they cost when the bag lacks them.
struct BoxDeal {
    int itemID;
    int count;
    int price;
    // False means the price is in diamonds.
    bool inCoins;

    int Owned() const { return DataManager::InstanceUserData().bag.GetItemCount(itemID); }

    bool IsAffordable() const {
        const UserDataRuntime& user = DataManager::InstanceUserData();
        // Enough boxes in the bag make the price irrelevant.
        return Owned() >= count || (inCoins ? user.coin : user.diamond) >= price;
    }

    void ShowOn(ui::Button& button, ui::Text& caption) const {
        button.interactable = IsAffordable();
        caption.SetText(Owned() >= count ? fmt::format("Open {}/{}", count, Owned())
                                         : fmt::format("Open x{}\n{}<sprite=0>", count, price));
    }

    void Open() const {
        // Checked again, since the button shows the state as of the last ShowOn and the balance
        // may have changed since.
        if (!IsAffordable()) return;
        UserDataRuntime& user = DataManager::InstanceUserData();
        // Bag and money are not mixed: with 4 boxes in the bag, a deal for 10 takes the full price
        // and leaves the 4 where they are.
        if (Owned() >= count) {
            user.bag.AddItem(itemID, -count);
        } else if (inCoins) {
            user.AddCoin(-price, kCountUpSeconds, "");
        } else {
            user.AddDiamond(-price, kCountUpSeconds, "");
        }
        // The screen takes the kind of box as a distance from the normal chest, which is therefore
        // 0, so the item ids of boxes have to follow one another in the screen's order.
        GuiManager::Instance()->ShowOpenBoxScreen(itemID - ItemID::Normal_Chest, false, false, count);
    }
};

void OpenNormalBox() {
    GuiManager::Instance()->ShowOpenBoxScreen(0, false, false, 1);
}

}  // namespace

void GiftItemPanel::UpdateInfo() {
    BoxDeal{itemID, 1, x1Cost, isCoinCost}.ShowOn(*x1Button, *x1Text);
    BoxDeal{itemID, 10, x10Cost, isCoinCost}.ShowOn(*x10Button, *x10Text);
}

void GiftItemPanel::Open(int count, int price) {
    BoxDeal{itemID, count, price, isCoinCost}.Open();
    // An opening changes the bag or the balance, which can affect both deals, so both buttons are
    // worked out anew.
    UpdateInfo();
}

GiftItemTimerPanel::GiftTimeData GiftItemTimerPanel::GiftTimeData::LoadData(const std::string& key) {
    // A record that cannot be loaded gives the default values.
    return LoadPackedRecord<GiftTimeData>(key, &GiftTimeData::timeComplete, &GiftTimeData::currentDay)
        .value_or(GiftTimeData{});
}

void GiftItemTimerPanel::GiftTimeData::SaveData(const std::string& key) const {
    SavePackedRecord(key, *this);
}

void GiftItemTimerPanel::GiftTimeData::CheckNewDay(const std::string& key) {
    if (!RealTimeCounter::CheckIfPassADay(DateTime::FromBinaryText(currentDay))) return;
    // Only the number of free turns is renewed. The end of a running wait is kept, so a wait that
    // began before midnight still has to run out.
    totalAdsOpen = kFreeOpensPerDay;
    currentDay = RealTimeCounter::CurrentDate().ToBinaryText();
    SaveData(key);
}

void GiftItemTimerPanel::GiftTimeData::SetTimeComplete(const std::string& key, DateTime time) {
    timeComplete = time.ToBinaryText();
    SaveData(key);
}

void GiftItemTimerPanel::GiftTimeData::SetTotalAdsOpenComplete(const std::string& key, int value) {
    totalAdsOpen = value;
    SaveData(key);
}

void GiftItemTimerPanel::AddEvent() {
    // Loaded and brought up to the current day before the counter is joined, as its tick reads
    // both the turns and the time.
    giftTimeData = GiftTimeData::LoadData(dataName);
    giftTimeData.CheckNewDay(dataName);
    RealTimeCounter::Instance()->AddEventCounterCallBackAndTick(this, &GiftItemTimerPanel::OnGiftUpdate);
}

void GiftItemTimerPanel::RemoveEvent() {
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &GiftItemTimerPanel::OnGiftUpdate);
}

void GiftItemTimerPanel::OnEnable() {
    adsButton->interactable = false;  // Until the next tick.
    RefreshButon();
}

void GiftItemTimerPanel::OnGiftUpdate(DateTime now) {
    const TimeSpan wait = giftTimeData.GetTimeComplete() - now;
    const bool anyLeft = giftTimeData.totalAdsOpen > 0;
    // Three states follow. With 2 turns left and 4 minutes to wait, the ad is offered beside a
    // clock; with the wait over, the turn is free and the dot lights; with no turns left, the ad
    // stands without a clock.
    canOpenFree = anyLeft && wait <= TimeSpan();
    adsButton->interactable = true;
    adsOpenBtn->SetActive(anyLeft && !canOpenFree);
    adsDot->SetActive(canOpenFree);
    if (canOpenFree) {
        timerText->SetText(fmt::format("Free ({}/{})", giftTimeData.totalAdsOpen, kFreeOpensPerDay));
    } else if (anyLeft) {
        timerText->SetText(fmt::format("<sprite=0>Open now\n<color=green>{}</color>", GameUtils::ClockText(wait)));
    } else {
        timerText->SetText("<sprite=0> Open now");
    }
}

void GiftItemTimerPanel::RefreshButon() {
    BoxDeal{ItemID::Normal_Chest, 1, x1Cost, true}.ShowOn(*x1Button, *x1Text);
}

void GiftItemTimerPanel::OnClick_Openx1() {
    BoxDeal{ItemID::Normal_Chest, 1, x1Cost, true}.Open();
    RefreshButon();
}

void GiftItemTimerPanel::OnClick_Ads() {
    if (canOpenFree) {
        // Cleared at once, so that a second click before the next tick takes the ad path and not
        // another free turn.
        canOpenFree = false;
        // Not saved here, but SetTimeComplete on the next line writes the whole record, the
        // lowered count included.
        --giftTimeData.totalAdsOpen;
        giftTimeData.SetTimeComplete(dataName, RealTimeCounter::Now().AddMinutes(kFreeWaitMinutes));
        return OpenNormalBox();
    }
    // The ad path touches neither the free turns nor the wait. The callback holds the button
    // itself, not the panel, and opens the box only once it is called.
    adsButton->interactable = false;
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(
        [button = adsButton] {
            button->interactable = true;
            OpenNormalBox();
            Analytics::LogEvent("Reward_shop_luckybox}", {{"Placement", "Normal_box_IAPShop"}});
        },
        "Normal_box", "Normal Box");
}

}  // namespace wt

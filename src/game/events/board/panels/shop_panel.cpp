/*
 * Runs the winter coin shop: it fills a page of cards from the config table, sells them and
 * restocks at a fixed hour or for a price. The saved shop data holds what is bought and how far
 * each slot has advanced, and the cards are rebuilt from it by ReloadShop. While the panel is
 * enabled, a timer callback updates the countdown and triggers the restock. LateUpdate fits the
 * card size to the screen.
 */
#include "game/events/board/panels/shop_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/clock.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/events/board/hud/board_gui.h"
#include "game/services/ads/ads_controller.h"

namespace wt::board {
namespace {

constexpr int kRestockHour = 7;
constexpr int kWhaleSpecies = 30;
constexpr int kWhaleLevel = 29;
constexpr int kNoelSpecies = 38;
constexpr int kNoelLevel = 49;

/// The last tier repeats.
int AtTier(const std::string& list, int tier) {
    const auto values = ParseValues(list);
    // With three values, tier 1 gives the second and tier 5 is capped to the third. The list must
    // hold at least one value.
    return values[std::min<std::size_t>(tier, values.size() - 1)];
}

bool TrySpend(int price) {
    // A balance equal to the price is enough. On failure nothing is taken, and the caller must
    // stop there.
    if (Progress().monopolyCoin < price) {
        MonopolyGUI::Instance()->ShowNotifyText("You don't have enough winter coin!");
        return false;
    }
    Progress().AddCoin(-price, kCountSeconds);
    return true;
}

}  // namespace

Prize MonopolyShopCard::Offer() const {
    using enum MonopolyShopItemType;
    switch (monopolyShopItemType) {
        case Apple: return MoneyPrize(BagAssetType::Food, value);
        case Gold: return MoneyPrize(BagAssetType::Coin, value);
        case Diamond: return MoneyPrize(BagAssetType::Diamond, value);
        case Ticket: return ItemPrize(ItemID::Ads_Ticket, value);
        // The shop counts its balls from 1 and the item ids from 0, hence the shift by one.
        case Ball_1: return ItemPrize(ItemID::Ball_0, value);
        case Ball_2: return ItemPrize(ItemID::Ball_1, value);
        case Ball_3: return ItemPrize(ItemID::Ball_2, value);
        case Whale: return MonsterPrize(kWhaleSpecies, kWhaleLevel);
        case NoelMonster: return MonsterPrize(kNoelSpecies, kNoelLevel);
    }
    // Reached when a number from the table, cast to the enum, matches none of its kinds.
    throw std::out_of_range("the shop table names an unknown kind of item");
}

void MonopolyShopCard::InitShopCard(const MonopolyShopConfig& row) {
    const auto types = ParseValues(row.Type);
    // Table ids start at 1, while the saved slot lists are indexed from 0.
    id = row.ID - 1;
    const int tier = Progress().shopData.shopSlotCounterList.at(id);
    // A row may name several kinds, and one of them is drawn at each call. The value and price
    // below must therefore be worked out after the draw.
    monopolyShopItemType = static_cast<MonopolyShopItemType>(Random::Pick(types));
    value = AtTier(row.Value, tier);

    const Prize offer = Offer();
    if (offer.isMonster) {
        // Monster prices do not follow the tier: the list holds the whale's price first and the
        // other monster's second.
        price = ParseValues(row.Price).at(monopolyShopItemType == MonopolyShopItemType::Whale ? 0 : 1);
        valueTxt->SetText(DataManager::GetMonsterName(offer.data0, offer.data1));
    } else {
        price = AtTier(row.Price, tier);
        valueTxt->SetText("x" + ShortText(value));
    }
    priceTxt->SetText(ShortText(price) + " <sprite=0>");
    icon->sprite = IconOf(offer);
    // A negative value marks the slot as bought at once, so it appears sold out. This has to
    // precede CheckHasBuy, which reads that mark.
    if (value < 0) Progress().shopData.BuyItemInShop(id);
    CheckHasBuy();
}

void MonopolyShopCard::CheckHasBuy() {
    const bool bought = Progress().shopData.ItemHasBuy(id);
    hasBuyUI->SetActive(bought);
    Owner().Get<ui::Button>().interactable = !bought;
    valueTxt->SetActive(!bought);
    priceTag->SetActive(!bought);
    MonopolyGUI::Instance()->shopPanel->UpdateWinterCoinUI();
}

void MonopolyShopCard::OnClick_Buy() {
    if (!TrySpend(price)) return;
    // Paid, marked and granted before the ad is shown, so only the popup waits for the ad and
    // depends on the card still being there.
    Progress().shopData.BuyItemInShop(id);
    CheckHasBuy();
    Report(fmt::format("Mono_Shop_Buy_Item_{}", id + 1));
    const Prize prize = Offer();
    Grant(prize);
    AdsController::Instance()->ShowInter(WhileAlive(this, [prize] { ShowPrizes({prize}); }), "Buy item monopoly", false,
                                         true, false);
}

void MonopolyShopPanel::OnEnable() {
    curPage = 0;
    // The division drops a last page that is not full, so ReloadShop finds a row for every card.
    maxPage = static_cast<int>(Tables().monopolyShopConfigs.size()) / kSlotCount;
    ReloadShop();
    // Called once by hand so that the countdown is right, and an overdue restock done, before the
    // first tick.
    UpdateTime(Clock::Now());
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &MonopolyShopPanel::UpdateTime);
}

void MonopolyShopPanel::LateUpdate() {
    constexpr float kMostGrowth = 200;    // Of each row of cards, in units.
    constexpr float kMostWidening = 120;  // Of each card, in units.
    constexpr float kKept = 150;          // Of each band, for the goods to stand apart from the header and the button.
    const float rows = std::ceil(static_cast<float>(kSlotCount) / static_cast<float>(grid_->columns));
    // Counts the height already given to the cards as spare, which keeps the result steady. With
    // two rows and both bands at 250, spare is 200 and each row grows by 100. Next time the bands
    // measure 150, but the cards' growth again adds up to 200.
    float spare = rows * (grid_->cell.y - kCellHeight);
    for (const Ref<ui::Rect>& spacer : spacers_) spare += spacer->Size().y - kKept;
    const float height = kCellHeight + std::clamp(spare / rows, 0.0f, kMostGrowth);
    // In a wide window the cards grow wider, rather than leaving bare margins in the panel.
    const float columns = static_cast<float>(grid_->columns);
    // The gaps between the columns come off first, and the rest is shared equally.
    const float across = (grid_->Owner().Get<ui::Rect>().Size().x - (columns - 1) * grid_->gap.x) / columns;
    const float width = std::clamp(across, kCellWidth, kCellWidth + kMostWidening);
    // Changes under half a unit are ignored, so a settled layout is not marked dirty again every
    // frame.
    if (std::abs(height - grid_->cell.y) < 0.5f && std::abs(width - grid_->cell.x) < 0.5f) return;
    grid_->cell = {width, height};
    grid_->Owner().Get<ui::Rect>().MarkDirty();
}

void MonopolyShopPanel::OnDisable() {
    // The counter may be gone before this panel is, and then there is nothing to unregister from.
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &MonopolyShopPanel::UpdateTime);
}

void MonopolyShopPanel::ReloadShop() {
    for (int i = 0; i < kSlotCount; ++i) {
        shopCards[i]->InitShopCard(Tables().monopolyShopConfigs.at(curPage * kSlotCount + i));
        SpringIn(shopCards[i], 0.4f, static_cast<float>(i) * 0.1f);
    }
    pageNumTxt->SetText(fmt::format("{}/{}", curPage + 1, maxPage));
    pager->SetActive(maxPage > 1);
}

void MonopolyShopPanel::UpdateTime(DateTime now) {
    XmasEventDataRuntime& record = Progress();
    // Never below zero, so a deadline passed while the shop was closed reads as an empty countdown
    // and restocks below.
    const TimeSpan left = std::max(record.dateTime.GetTimeComplete() - now, TimeSpan());
    resetTimeTxt->SetText("Reset in " + GameUtils::ClockText(left));
    if (left > TimeSpan()) return;

    const DateTime thisMorning = Clock::Today().AddHours(kRestockHour);
    // At 5:00 the next restock is today at 7:00, and from 7:00 on it is tomorrow at 7:00. The
    // deadline must move forward here, or the next tick would restock again.
    record.dateTime.SetTimeComplete(Clock::Now() >= thisMorning ? thisMorning.AddDays(1) : thisMorning);
    record.shopData.ResetNewDay();
    ReloadShop();
}

void MonopolyShopPanel::UpdateWinterCoinUI() {
    winterCoinTxt->SetText(ShortText(Progress().monopolyCoin));
}

void MonopolyShopPanel::OnClick_PrevPage() {
    // Adding maxPage first keeps the remainder from going negative: from page 0 of 3 this gives 2,
    // the last page.
    curPage = (curPage + maxPage - 1) % maxPage;
    ReloadShop();
}

void MonopolyShopPanel::OnClick_NextPage() {
    curPage = (curPage + 1) % maxPage;
    ReloadShop();
}

void MonopolyShopPanel::OnClick_ResetShop() {
    if (!TrySpend(kRestockPrice)) return;
    // The restock is saved before the ad, and only the redraw waits for it. The daily deadline is
    // not moved here.
    Progress().shopData.ResetNewDay();
    AdsController::Instance()->ShowInter(WhileAlive(this, [this] { ReloadShop(); }), "Reset shop monopoly", false, true,
                                         false);
}

}  // namespace wt::board

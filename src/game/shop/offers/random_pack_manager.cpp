/*
 * Shows one special pack at a time on a home-screen button and swaps it when its time runs out or
 * it is bought. The saved record holds the end time and the pack's place in the rotation; enabling
 * loads it, drops the sold-out packs and starts the ticks. Each tick writes the countdown on the
 * button and emits it on a static signal, so the labels in the popups follow without knowing the
 * manager. Layout has to run before Popups and before enabling, because it sizes and fills the
 * list of packs that they use.
 */
#include "game/shop/offers/random_pack_manager.h"

#include "engine/ui/ui.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/services/store/store.h"
#include "game/shop/packs/pack_widgets.h"
#include "game/shop/packs/packed_record.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

using namespace kit;
using namespace pack_look;

namespace {

using Product = ShopProductNames;

constexpr double kWindowHours = 24;
/// Of the picture at the top of a pack's popup.
constexpr float kPopupHeight = 520;

struct SpecialPack {
    Product product;
    const char* icon;
};

// The order here is the order of the rotation, since filtering keeps the places of the remaining
// packs relative to each other.
constexpr SpecialPack kPacks[] = {{Product::Ball_master_special, "ball_gold"},
                                  {Product::Starter_special, "menu_pack"},
                                  {Product::Diamond_special, "diamond"},
                                  {Product::Remove_ads_special, "no_ads"},
                                  {Product::Apple_special, "food"}};

bool IsSoldOnce(Product product) {
    return product == Product::Starter_special || product == Product::Remove_ads_special;
}

// For the remove-ads pack it counts whether ads are gone, whichever product did it. Packs that can
// be bought again are never sold out, so at least three stay and the rotation cannot become empty.
bool IsSoldOut(Product product) {
    if (product == Product::Remove_ads_special) return Store::HasRemovedAds();
    return IsSoldOnce(product) && Store::IsOwned(product);
}

}  // namespace

DateTime RandomPackManager::TimeData::GetTimeComplete() const {
    // With no saved time the end lies in the distant past, so the first tick already starts a new
    // day.
    return timeComplete.empty() ? DateTime::MinValue() : DateTime::FromBinaryText(timeComplete);
}

Widget RandomPackManager::Layout() {
    constexpr float kSide = 148;
    // The list gets its full size before its elements are handed to Into, since growing it later
    // would move them.
    packInfos.resize(std::size(kPacks));
    const auto icon = [&](int i) {
        packInfos[i].shopProductName = kPacks[i].product;
        return Icon(kPacks[i].icon, 106).At(Anchor::Center, 0, 12).Pulse().Into(packInfos[i].icon);
    };
    return ButtonOf(theme::kGold, Each(std::ssize(kPacks), icon),
                    Caption("00:00:00", theme::kTextSmall).At(Anchor::Bottom, 0, -16).Into(timeTxt))
        .Size(kSide)
        .Radius(kSide * 0.28f);
}

Widget RandomPackManager::Popups() {
    const Action close = [this] {
        AudioManager::Instance()->PlaySoundBtnClose();
        OnClick_Close();
    };
    return Each(std::ssize(kPacks), [&](int i) {
        // The click handler copies the product, because it runs long after this local reference is
        // gone.
        const Pack& pack = OfferPack(kPacks[i].product);
        return Dialog({.title = pack.title, .color = pack.color, .onClose = close}, Display(pack, kPopupHeight),
                      Make<OfferTime>(),
                      BuyButton(pack.product).Width(480).OnClick([this, product = pack.product] { Buy(product); }))
            .Name("SpecialPack")
            .Hidden()
            .Into(packInfos[i].IAPPack);
    });
}

void RandomPackManager::OnEnable() {
    // The record comes first, as InitPackInfo checks its index and InitPackIcon reads the pack
    // there. The tick comes after both, because it may go straight to ResetNextTime, which needs
    // the rotation.
    timeData = LoadPackedRecord<TimeData>(dataName, &TimeData::timeComplete).value_or(TimeData{});
    InitPackInfo();
    InitPackIcon();
    RealTimeCounter::Instance()->AddEventCounterCallBackAndTick(this, &RandomPackManager::UpdateTime);
    Store::Purchased().Connect(this, &RandomPackManager::OnPurchased);
}

void RandomPackManager::OnDisable() {
    Store::Purchased().DisconnectAll(this);
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &RandomPackManager::UpdateTime);
}

// Ads can also be removed through an offer, with the home screen still up.
void RandomPackManager::OnPurchased(Product product) {
    if (product != Product::remove_ads) return;
    InitPackInfo();
    InitPackIcon();
}

void RandomPackManager::InitPackInfo() {
    packInfosTmp = packInfos;
    std::erase_if(packInfosTmp, [](const PackInfo& pack) { return IsSoldOut(pack.shopProductName); });
    // The index counts places in the filtered list. A saved 4 is out of range once both once-only
    // packs are gone and three remain, so it falls back to 0.
    if (timeData.curPackID < 0 || timeData.curPackID >= std::ssize(packInfosTmp)) timeData.curPackID = 0;
}

void RandomPackManager::InitPackIcon() {
    for (const PackInfo& pack : packInfos) pack.icon->SetActive(false);
    packInfosTmp.at(timeData.curPackID).icon->SetActive(true);
    timeTxt->SetText(Countdown(RealTimeCounter::Now()));
    PaintPortraitAhead();
}

// The popup's monster is larger than any other picture of it, and painting it takes longer than a frame: it is
// painted as the home screen comes up, behind the boot screen or the greeting offer, or when the pack turns.
void RandomPackManager::PaintPortraitAhead() {
    const ShopProductNames product = packInfosTmp.at(timeData.curPackID).shopProductName;
    // Stores the new product and compares the old one in one step. The empty optional equals no
    // product, so the first call paints.
    if (std::exchange(portraitPainted_, product) == product) return;
    pack_look::PaintHeroAhead(OfferPack(product), pack_look::HeroSide(kPopupHeight), Owner());
}

std::string RandomPackManager::Countdown(DateTime now) const {
    return GameUtils::ClockText(timeData.GetTimeComplete() - now);
}

void RandomPackManager::UpdateTime(DateTime now) {
    // No countdown is written on this path: ResetNextTime has already put the new one on the
    // button.
    if (now >= timeData.GetTimeComplete()) {
        ResetNextTime();
        return EndTimeCallback->Emit();
    }
    const std::string countdown = Countdown(now);
    timeTxt->SetText(countdown);
    UpdateTimeCallback->Emit(countdown);
}

void RandomPackManager::ResetNextTime() {
    timeData.UpdateNextPack(static_cast<int>(std::ssize(packInfosTmp)));
    // Counted from now rather than from the old end, so a player who was away for three days moves
    // on by one pack, not three.
    timeData.timeComplete = RealTimeCounter::Now().AddHours(kWindowHours).ToBinaryText();
    SavePackedRecord(dataName, timeData);
    InitPackIcon();
}

void RandomPackManager::OnClick_ShowPopup() {
    // The popup has to be active before the countdown is emitted, because its label connects, and
    // shows zeros, in OnEnable.
    packInfosTmp.at(timeData.curPackID).IAPPack->SetActive(true);
    UpdateTimeCallback->Emit(Countdown(RealTimeCounter::Now()));
}

void RandomPackManager::OnClick_Close() {
    // Hides every popup, since the index may have moved on while one was open.
    for (const PackInfo& pack : packInfos) pack.IAPPack->SetActive(false);
}

void RandomPackManager::BuyNonSumablePack(Product product) {
    std::erase_if(packInfosTmp, [product](const PackInfo& pack) { return pack.shopProductName == product; });
}

void RandomPackManager::Buy(Product product) {
    AudioManager::Instance()->PlaySoundBtnClick();
    BuyPack(OfferPack(product), [self = Ref<RandomPackManager>(this), product] {
        // A once-only pack leaves the rotation before the next is picked, so the one just bought
        // cannot come up again.
        if (IsSoldOnce(product)) self->BuyNonSumablePack(product);
        self->ResetNextTime();
        self->OnClick_Close();
    });
}

Widget OfferTime::Layout() {
    return Label("", 46).Wide().Height(60).Alpha(1).Into(timerTxt).Into(canvasGroup);
}

void OfferTime::OnEnable() {
    RandomPackManager::EndTimeCallback->Connect(this, &OfferTime::EndTime);
    RandomPackManager::UpdateTimeCallback->Connect(this, &OfferTime::UpdateTime);
    UpdateTime("00:00:00");
    canvasGroup->alpha = 1;
}

void OfferTime::OnDisable() {
    RandomPackManager::EndTimeCallback->DisconnectAll(this);
    RandomPackManager::UpdateTimeCallback->DisconnectAll(this);
}

void OfferTime::EndTime() {
    // Only the alpha changes, so the label stays connected but unseen while the next pack's
    // countdown runs. OnEnable makes it visible again.
    canvasGroup->alpha = 0;
}

void OfferTime::UpdateTime(const std::string& countdown) {
    timerTxt->SetText("Ends in <color=green>" + countdown + "</color>");
}

}  // namespace wt

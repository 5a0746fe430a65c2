/*
 * Fills the shop's shelves from a stock list and sells what is on them. `ShopScreen::InitShop`
 * gives each list to the panel of its kind, which spawns a card for each entry that suits the
 * player. A tap on a card pays in currency, plays an ad or shows a notice. What the player has
 * lives in the user data and not in the cards, so after a change the whole shop is refreshed and
 * each card reads its state anew.
 */
#include "game/shop/item_shop/shop_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/util/game_utils.h"
#include "game/events/reward.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/rewards/collect_reward_popup.h"

namespace wt {
namespace {

using EquipmentGender = EquipmentAsset::EquipmentGender;
using EquipmentType = EquipmentAsset::EquipmentType;
using PaymentType = ShopItemDataSO::PaymentType;

constexpr int kBikeLessonDone = 2;
constexpr float kCardWidth = 296;
constexpr float kCardHeight = 380;  // Picture, two lines of name and the price, with no note.
constexpr float kNoteHeight = 72;   // A loan's time, under its name.
constexpr float kCardGap = 2;
// Each by `BagAssetType`.
constexpr const char* kKindNames[] = {"Item", "Equipment", "Egg", "Coin", "Diamond", "Food"};
constexpr Color kKindColors[] = {theme::kTeal, theme::kInfo, theme::kPink, theme::kGold, theme::kAd, theme::kOrange};

// Redraws all cards and not just the tapped one, since a smaller purse changes what the others can
// offer.
void RefreshShop() {
    GuiManager::Instance()->shopScreen->Refresh();
}

// Turns away only gear made for the other gender, so gear marked for neither passes.
bool SuitsThePlayer(int equipmentId) {
    const EquipmentGender gender = AssetManager::GetEquipmentAsset(equipmentId).gender;
    return gender != (DataManager::InstanceUserData().isMale ? EquipmentGender::Girl : EquipmentGender::Boy);
}

}  // namespace

// The card and its button call the same handler, so a tap anywhere on the card buys. The plate
// with the check mark covers the card once the item is owned.
kit::Widget ShopItemUI::Layout() {
    using namespace kit;
    return Card(Stack(Glow(240), Icon({}, 160).Into(itemImg)).Size(160), Label("", 34).Wide().Height(84).Into(nameTxt),
                Note("").Wide().Height(kNoteHeight).Into(ammountOrExpiredTxt), Spacer(),
                ButtonOf(theme::kGo, Caption("", 44).Into(costTxt), Caption("", 44).Into(adsTxt))
                    .Name("Buy")
                    .Wide()
                    .Height(96)
                    .OnClick(this, &ShopItemUI::OnClick_BuyItem)
                    .Into(priceTag))
        .Gap(kCardGap)
        .Pad(14)
        .Into(backgroundImg)
        .OnClick(this, &ShopItemUI::OnClick_BuyItem)
        .With(Plate(theme::kInk.WithAlpha(0.5f))
                  .Fill()
                  .With(Icon("check", 150).At(Anchor::Top, 0, -24))
                  .Into(goUnavaiable));
}

void ShopItemUI::InitData(const ShopItemDataSO::ShopItemDataConfig& offer, BagAssetType goods, bool monster,
                          int position) {
    // Stored before anything else, because `Placement`, `Goods` and `Refresh` read these fields. A
    // monster's card skips the block below and gets no name, picture or price text here.
    entry = offer;
    kind = goods;
    isMonster = monster;
    index = position;
    if (!isMonster) {
        const bool isEquipment = kind == BagAssetType::Equipment;
        const std::string& name = AssetManager::GetRewardName(kind, entry.assetID);
        Owner().name = Placement();
        backgroundImg->SetColor(theme::Pale(kKindColors[static_cast<int>(kind)], 0.72f));
        itemImg->sprite = Goods().Icon();
        nameTxt->SetText(isEquipment ? name
                                     : fmt::format("<color=orange>x{}</color> {}", entry.ammountOrExpiredMin, name));
        // The same number is minutes for equipment and an amount for other goods: 60 is a time on
        // a bike's card but "x60" on an apple's. Zero minutes means no time to show, so the note
        // is hidden.
        ammountOrExpiredTxt->SetActive(isEquipment && entry.ammountOrExpiredMin != 0);
        ammountOrExpiredTxt->SetText(
            fmt::format("Used in: <color=green>{}</color>", GameUtils::FromMinToHrsMin(entry.ammountOrExpiredMin)));
        costTxt->sprites = {entry.paymentType == PaymentType::Coin ? "coin" : "diamond"};
        costTxt->SetText(fmt::format("<sprite=0> {}", entry.cost));
    }
    Refresh();
}

// Decides between price and ad. A monster's card swaps its price for the ad label when the player
// cannot pay but may watch. Other cards show the ad label only when ads are the payment itself,
// and otherwise keep their price even where an ad would do.
void ShopItemUI::Refresh() {
    const bool adInstead = entry.canBuyWithAds && !CanPay();
    const bool showsAd = isMonster ? adInstead : entry.paymentType == PaymentType::Ads;
    goUnavaiable->SetActive(IsOwned());
    costTxt->SetActive(!showsAd);
    adsTxt->SetActive(showsAd);
    priceTag->SetColor(showsAd ? theme::kAd : theme::kGo);
    if (isMonster) return;
    // Reported on every refresh that finds the card in this state, not once per card.
    if (adInstead && !IsOwned()) {
        Analytics::LogEvent("AdsReward_ShowButton", {{"Placement", "ShopItemUI"}});
        Analytics::SendAttribution("AF_AdsReward_ShowButton", {{"Placement", "ShopItemUI"}});
    }
    if (!showsAd) return;
    adsTxt->sprites = {"ad"};
    // For goods paid in ads, `cost` is the number of ads: one watched out of three reads "1/3".
    adsTxt->SetText(fmt::format("<sprite=0> {}/{}", AdsWatched(), entry.cost));
}

Reward ShopItemUI::Goods() const {
    return {kind, entry.assetID, entry.ammountOrExpiredMin};
}

// Anything but coins is checked against diamonds, so the answer means nothing for goods paid in
// ads. `OnClick_BuyItem` deals with those before it asks.
bool ShopItemUI::CanPay() const {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    return (entry.paymentType == PaymentType::Coin ? user.coin : user.diamond) >= entry.cost;
}

// Only equipment can be owned. Other goods can be bought again and again.
bool ShopItemUI::IsOwned() const {
    return !isMonster && kind == BagAssetType::Equipment &&
           DataManager::InstanceUserData().bag.IsOwnEquipment(entry.assetID);
}

// Gives a reference into the user data, so that `OnAdWatched` can raise and reset the counter in
// place. `at` throws if the panel has more places than there are counters.
int& ShopItemUI::AdsWatched() const {
    return DataManager::InstanceUserData().adsWatchedBikes.at(index);
}

// Currencies go by their kind alone, as in "ShopBuyItem_Coin", while other goods add their id, as
// in "ShopBuyItem_Egg_7".
std::string ShopItemUI::Placement() const {
    const std::string name = std::string("ShopBuyItem_") + kKindNames[static_cast<int>(kind)];
    return Goods().IsCurrency() ? name : fmt::format("{}_{}", name, entry.assetID);
}

std::string ShopItemUI::PrizeName() const {
    if (isMonster) return "New monster";
    const std::string& name = AssetManager::GetRewardName(kind, entry.assetID);
    return kind == BagAssetType::Equipment ? name : fmt::format("x{} {}", entry.ammountOrExpiredMin, name);
}

// The order of the branches matters. Payment in ads comes first, as `CanPay` does not cover it.
// Next comes currency, and an ad in its place is offered only after that fails. The notice is
// last, and an owned item gets none.
void ShopItemUI::OnClick_BuyItem() {
    GuiManager& gui = *GuiManager::Instance();
    AudioManager::Instance()->PlaySoundBtnClick();
    if (entry.paymentType == PaymentType::Ads) {
        gui.ticketController->ShowRewardNewVersion([this] { OnAdWatched(); }, Placement(), PrizeName());
    } else if (CanPay() && !IsOwned()) {
        if (!isMonster) Pay();
        RefreshShop();
    } else if (entry.canBuyWithAds) {
        const auto grant = [this] {
            if (!isMonster) GrantAndShow({Goods()});
        };
        gui.ticketController->ShowRewardNewVersion(grant, Placement(), PrizeName());
    } else if (!IsOwned()) {
        gui.ShowNotifyText(entry.paymentType == PaymentType::Coin ? ShopScreen::NOT_ENOUGH_GOLDS_TEXT
                                                                  : ShopScreen::NOT_ENOUGH_DIAMONDS_TEXT);
    }
}

void ShopItemUI::Pay() {
    const BagAssetType currency = entry.paymentType == PaymentType::Coin ? BagAssetType::Coin : BagAssetType::Diamond;
    // Paying is a grant of a negative amount: a cost of 50 grants -50. The caller has already
    // checked the purse.
    Reward{currency, 0, -entry.cost}.Grant("ShopItemUI");
    GrantAndShow({Goods()});
    // Buying any vehicle marks the bike lesson as done.
    if (kind == BagAssetType::Equipment &&
        AssetManager::GetEquipmentAsset(entry.assetID).type == EquipmentType::Vehicle) {
        DataManager::InstanceOtherDataRuntime().tutBike = kBikeLessonDone;
    }
}

// With a cost of 3, the first two ads only raise the counter and redraw the card. The third brings
// it to 3, sets it back to 0 and grants the goods.
void ShopItemUI::OnAdWatched() {
    ++AdsWatched();
    RefreshShop();
    if (AdsWatched() < entry.cost || isMonster) return;
    AdsWatched() = 0;
    // The refresh above ran before the counter was reset, so the shop is refreshed again through
    // the popup's callback.
    GrantAndShow({Goods()});
    *CollectRewardPopup::callBack = RefreshShop;
}

kit::Widget ShopItemPanel::Layout(const char* title, Color color) {
    using namespace kit;
    return Panel(Ribbon(title, color),
                 Widening(Grid(3, {kCardWidth, kCardHeight}).Gap(16).Align(Anchor::Top)).Into(shopItemHolderTransform))
        .Wide();
}

void ShopItemPanel::Init(const ShopItemDataSO::ShopItemListDataConfig& list) {
    // Leaves `cards_` empty before the loop, which takes each new card's position from its size.
    for (const auto& card : std::exchange(cards_, {})) Pool::Despawn(card);
    for (const auto& entry : list.shopItemDataConfigs) {
        // Skipped gear takes up no position. If the second of three entries is skipped, the third
        // gets index 1.
        if (list.bagAssetType == BagAssetType::Equipment && !SuitsThePlayer(entry.assetID)) continue;
        auto& card = Pool::Spawn(kit::TemplateOf<ShopItemUI>(), shopItemHolderTransform);
        card.InitData(entry, list.bagAssetType, list.isMonster, static_cast<int>(cards_.size()));
        cards_.emplace_back(card);
    }
    // The cards are as tall as the tallest needs, so that no card keeps an empty band for a note that none shows.
    const bool notes =
        std::ranges::any_of(cards_, [](const auto& card) { return card->ammountOrExpiredTxt->Owner().IsActive(); });
    // One visible note makes every cell 380 + 72 + 2 = 454 high; with none they stay at 380.
    shopItemHolderTransform->Get<ui::Layout>().cell = {kCardWidth, kCardHeight + (notes ? kNoteHeight + kCardGap : 0)};
    shopItemHolderTransform->Get<ui::Rect>().MarkDirty();
}

void ShopItemPanel::RefreshPanel() {
    for (const auto& card : cards_) card->Refresh();
}

kit::Widget ShopScreen::Layout() {
    using namespace kit;
    // `Into` is given a reference to the map's slot, which `panels[kind]` creates. Slots of a
    // `std::map` do not move as others are added, so the earlier references stay good.
    const auto shelf = [this](BagAssetType kind, const char* title) {
        return Make<ShopItemPanel>(title, kKindColors[static_cast<int>(kind)]).Into(panels[kind]);
    };
    return Page({.title = "Item Shop", .color = theme::kGo},
                ScrollList(shelf(BagAssetType::Item, "Supplies"), shelf(BagAssetType::Food, "Apples"),
                           shelf(BagAssetType::Equipment, "Gear"), shelf(BagAssetType::Egg, "Eggs"),
                           shelf(BagAssetType::Diamond, "Diamonds")));
}

void ShopScreen::InitShop(const ShopItemDataSO& stock) {
    // Hides every shelf first, so that those the new stock does not mention stay hidden.
    for (const auto& [kind, panel] : panels) panel->SetActive(false);
    for (const auto& list : stock.shopItemListDataConfigs) {
        // A kind without a shelf, such as coins, is passed over. The test also keeps `operator[]`
        // below from adding an empty panel.
        if (!panels.contains(list.bagAssetType)) continue;
        panels[list.bagAssetType]->SetActive(true);
        panels[list.bagAssetType]->Init(list);
    }
}

void ShopScreen::Refresh() {
    for (const auto& [kind, panel] : panels) {
        // A hidden shelf may still hold the cards of an earlier stock.
        if (panel->IsActive()) panel->RefreshPanel();
    }
}

}  // namespace wt

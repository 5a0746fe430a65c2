/*
 * Builds the widget trees of the line-up screen and of the popup that sells a slot, and ties them
 * to their components. Into keeps a built widget in a member, OnClick names the method that
 * answers a tap, and Do runs a step on a widget. The grid gets only its hooks here; its contents
 * come from PickupPanel's own methods. Texts start empty and are filled when the panel or the
 * popup opens.
 */
#include "engine/ui/ui.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/monsters/screens/pickup/unlock_slot_popup.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

using Tap = MonsterCardPickup::PickUpAction;
using Cost = MonsterCardPickup::CostType;

// The one amount is copied into both the gold and the diamond cost of a slot; the type decides
// which of them the popup reads.
struct SlotPrice {
    Cost type;
    int amount;
};
// Indexed by slot, from left to right. The two free entries must agree with kFreeSlots in
// pickup_panel.cpp, which ShowLineUp unlocks without payment. If kSlots grows and this table does
// not, it still compiles, and the new slots get zeroed entries.
constexpr SlotPrice kSlotPrices[PickupPanel::kSlots] = {
    {Cost::Free, 0}, {Cost::Free, 0}, {Cost::Gold, 60}, {Cost::Gold, 400}, {Cost::Diamond, 30}};

Widget Heading(Ref<ui::Text>& text) {
    return Label("", 46).Wide().Height(60).Into(text);
}

Widget Team(Color color, Children children) {
    return Card(children).Tint(theme::Pale(color, 0.68f)).Wide().Pad(12, 16, 12, 30).Gap(14);
}

}  // namespace

Widget PickupPanel::Layout() {
    cardPrefab = TemplateOf<MonsterCardPickup>();
    // BindGridCard is called with a place and the card that is to show it. FillGrid hangs on
    // onShape because the number of places depends on the columns and on the rows in view.
    const auto recycle = [this](Object& view) {
        cardList = view.Get<ui::RecyclingList>();
        cardList->item = cardPrefab;
        cardList->bind = [this](Object& card, int place) { BindGridCard(card.Get<MonsterCardPickup>(), place); };
        cardList->onShape = [this] { FillGrid(); };
    };
    const auto opponentSlot = [this](int) { return Make<MonsterCardPickup>(Tap::None).Into(opponentCards); };
    // The order of playerCards is the order of the slots, on which the prices, the ad targets and
    // the saved line-up all rely. The names count from 1, the indices from 0.
    const auto playerSlot = [this](int i) {
        return Make<MonsterCardPickup>(Tap::Unselect).Name(fmt::format("Slot{}", i + 1)).Into(playerCards);
    };
    // Runs on the finished Layer, since it needs the five player cards and the popup to exist. The
    // slot at index 3, for example, gets Gold and 400 in both cost fields, of which the popup uses
    // curGoldCost.
    const auto priceSlots = [this](Object&) {
        for (int i = 0; i < kSlots; ++i) {
            playerCards[i]->costType = kSlotPrices[i].type;
            playerCards[i]->curGoldCost = playerCards[i]->curDiamondCost = kSlotPrices[i].amount;
            playerCards[i]->unlockSlotPopup = unlockSlotPopup;
        }
        unlockSlotPopup->givesWay = vsObject;
    };
    const Widget versus = Caption("VS", 96).Tint(theme::kGold).Turn(6).At(Anchor::Center).PopIn().Into(vsObject);

    return Layer(Wallpaper(theme::kNight),
                 Column(Team(theme::kDanger, {Heading(enemyNameTxt), Row(Each(kSlots, opponentSlot)).Gap(8)}),
                        Stack(versus).Size(200, 64),
                        Team(theme::kInfo, {Heading(playerNameTxt), Row(Each(kSlots, playerSlot)).Gap(8)}),
                        Panel(Heading(monsterText), Widening(RecyclingGrid(kGridColumns, {MonsterCardBase::kWidth + 16,
                                                                                          MonsterCardBase::kHeight}))
                                                        .Do(recycle)
                                                        .Into(cardRoot, "Content"))
                            .Grow()
                            .Pad(24)
                            .Gap(8),
                        Row(Button("run_away", "Run", theme::kDanger)
                                .Width(340)
                                .OnClick(this, &PickupPanel::OnClick_RunAway)
                                .Into(runBtn),
                            Button("stat_attack", "Ready")
                                .Width(520)
                                .OnClick(this, &PickupPanel::OnClick_Ready)
                                .Into(readyBtn)))
                     .Fill(theme::kMargin),
                 Make<UnlockSlotPopUp>().Into(unlockSlotPopup))
        .Do(priceSlots);
}

// All three ways to pay are built, and OnEnable shows the one that fits the slot. Into with a name
// reaches the text inside a button, and without one the button itself. The popup starts hidden, as
// it has no slot to sell until curData is set.
Widget UnlockSlotPopUp::Layout() {
    return Dialog({.title = "New slot", .color = theme::kTeal, .onClose = [this] { Close(); }},
                  Stack(Rays(420), Icon("lock", 200).Pulse()).Size(300), Paragraph("").Into(description),
                  CurrencyBar(false),
                  PriceButton("Unlock", "coin", "")
                      .Name("PayCoins")
                      .OnClick(this, &UnlockSlotPopUp::OnClick_UsingGold)
                      .Into(goldCostText, "Price")
                      .Into(unlockWithGoldButton),
                  PriceButton("Unlock", "diamond", "")
                      .Name("PayDiamonds")
                      .OnClick(this, &UnlockSlotPopUp::OnClick_UsingDiamond)
                      .Into(diamondCostText, "Price")
                      .Into(unlockWithDiamondButton),
                  AdButton("0/1")
                      .Name("PayAds")
                      .OnClick(this, &UnlockSlotPopUp::OnClick_WatchAds)
                      .Into(adsWatched, "Label")
                      .Into(unlockWithAdsButton))
        .Hidden();
}

}  // namespace wt

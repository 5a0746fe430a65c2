// The looks of the cards, the shop, the missions and the dice offers.

#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/panels/card_panels.h"
#include "game/events/board/panels/dice_offers.h"
#include "game/events/board/panels/mission_panel.h"
#include "game/events/board/panels/shop_panel.h"
#include "game/services/store/store.h"
#include "game/ui/kit/kit.h"

namespace wt::board {

using namespace kit;

namespace {

using RwdKind = MonopolyMissionCard::MissionRwdType;

// In the order of Quest's fields: id, dice to spend, kind of reward, first reward, and growth per
// claim. The last quest asks for 160 dice and pays 30, then 32, then 34. The ids index the saved
// claim counters, so they must stay distinct, and each needs its entry there.
constexpr MonopolyDailyCard::Quest kDailyQuests[] = {{0, 20, RwdKind::WinterCoin, 200, 20},
                                                     {1, 50, RwdKind::Dice, 10, 1},
                                                     {2, 100, RwdKind::WinterCoin, 600, 50},
                                                     {3, 160, RwdKind::Dice, 30, 2}};

void InlineWinterCoin(Object& label) {
    // Makes the winter coin sprite 0 of this label, which is what the "<sprite=0>" in a shop price
    // refers to.
    label.Get<ui::Text>().sprites = {Sprite("winter_coin")};
}

void KeepColorWhenOff(Object& button) {
    // Turning the button off then blocks taps without greying the card's picture.
    button.Get<ui::Button>().greyWhenOff = false;
}

Action CallGui(void (MonopolyGUI::*method)()) {
    // The GUI is looked up at the tap, not while the layout is built, so the action holds no
    // pointer to it.
    return [method] { (*MonopolyGUI::Instance().*method)(); };
}

Widget Hero(const char* icon, float side) {
    // The rays are drawn larger than the space the hero takes: for a side of 460 they measure 598
    // and the icon 368, while the layout reserves 460.
    return Stack(Rays(side * 1.3f), Icon(icon, side * 0.8f).Pulse(), Sparkles()).Size(side);
}

Widget PackWindow(const std::string& title, const DicePack& pack, const char* prefix, Action onBuy, Action onClose) {
    // The prefix is all that differs between the two packs' amounts: an empty one gives "300", and
    // "x" gives "x800". The text is made once here, so a later change to the pack would not show.
    const auto slot = [=](const char* icon, int amount) { return Slot(icon, prefix + std::to_string(amount), 220); };
    return Window({.title = title, .color = theme::kDanger, .onClose = std::move(onClose)}, Hero("dice_sack", 460),
                  Well(Row(slot("winter_dice", pack.diceValue), slot("food", pack.foodValue),
                           slot("diamond", pack.diamondValue)))
                      .Wide(),
                  Button(Store::PriceText(pack.product)).Name("Buy").Width(480).OnClick(std::move(onBuy)))
        .At(Anchor::Center);
}

Widget UpcomingStep(MonopolyMissionPanel::UpcomingRow& row) {
    // Slot and label start empty and are bound to the row, which ShowUpcoming fills later. The row
    // is taken by reference because it has to be the panel's own entry, not a copy.
    return Card(Row(Slot({}, {}, 130).Into(row.slot), Label("").Align(Anchor::Left).Wide().Into(row.name),
                    Chip("Tomorrow", theme::kInfo).Into(row.tomorrow))
                    .Wide())
        .Pad(28, 20, 28, 28)
        .Wide()
        .Alpha(0.7f);
}

}  // namespace

Widget MonopolySelectCard::Layout(BlockType kind) {
    // A lone card is drawn larger: 480 by 696, against 320 by 464 for one of three. The sizes on
    // the face are fractions of the width, so they scale along.
    const bool single = kind == BlockType::Special_1;
    const bool danger = kind == BlockType::DangerZone;
    const float width = single ? 480 : 320;
    // Both pictures are kept in members, but only the back is put on the card here.
    cardDownImg = Sprite(danger ? "card_storm" : single ? "card_star" : "card_gift");
    cardUpImg = Sprite("card_face");
    const Widget face = Column(Icon(danger ? "square_storm" : "winter_coin", width * 0.42f),
                               Caption("", width * 0.16f)
                                   .Tint(danger ? theme::kDanger : kWhite)
                                   .Size(width * 0.8f, width * 0.24f)
                                   .Do(InlineWinterCoin)
                                   .Into(value_txt),
                               danger ? Widget() : Caption("", width * 0.11f).Into(bonus_txt));
    return Stack(Icon(cardDownImg).Fill().Into(cardImg), face.Gap(10).Into(faceContent))
        .Size(width, width * 1.45f)
        .OnClick(this, &MonopolySelectCard::OnClick_OpenCard)
        .Do(KeepColorWhenOff);
}

Widget SelectCardPanelBase::Layout(BlockType kind) {
    static constexpr Vec2 kStarPlaces[] = {{-440, 400}, {-200, 450}, {230, 430},   {450, 370},
                                           {430, -380}, {170, -450}, {-190, -420}, {-430, -370}};
    const bool single = kind == BlockType::Special_1;
    const bool danger = kind == BlockType::DangerZone;
    const auto star = [&](int i) {
        // Even stars are large and odd ones small, and each is turned 23 further than the one
        // before, so star 3 has size 70 and a turn of 69. The count comes from kStarPlaces, so a
        // new place there adds a star.
        return Icon(danger ? "square_flake" : "star", i % 2 ? 70 : 104)
            .At(Anchor::Center, kStarPlaces[i].x, kStarPlaces[i].y)
            .Turn(static_cast<float>(i) * 23)
            .Into(stars);
    };
    const auto card = [&](int i) { return Make<MonopolySelectCard>(kind).Name(fmt::format("Card{}", i)).Into(cards); };
    const char* title = danger ? "Snowstorm!" : single ? "Lucky Star" : "Winter Gifts";
    const char* hint = danger ? "Pick a card. The wind takes its coins!" : single ? "Tap the card!" : "Pick a card!";
    return Layer(Stack(Rays(1300)).Size(1000).Into(background), Each(std::size(kStarPlaces), star),
                 Ribbon(title, danger ? theme::kNight : theme::kDanger).At(Anchor::Center, 0, 620),
                 Row(Each(single ? 1 : 3, card)), Caption(hint, theme::kTextLarge).At(Anchor::Center, 0, -600))
        .Hidden();
}

Widget MonopolySelectCardPanel::Layout() {
    // The three panels share one list, in the order Special_1, Special_2, DangerZone, and each is
    // given the kind that it stands for.
    return Layer(Dim(), Make<Special1Panel>(BlockType::Special_1).Into(panels),
                 Make<Special2Panel>(BlockType::Special_2).Into(panels),
                 Make<PunishPanel>(BlockType::DangerZone).Into(panels))
        .WaitsUnderTaps();
}

Widget MonopolyShopCard::Layout() {
    // The tag is a button of its own, so it must buy too: it is where a player taps.
    const Widget tag = ButtonOf(theme::kGo, Caption("", 42).Grow().Do(InlineWinterCoin).Into(priceTxt))
                           .OnClick(this, &MonopolyShopCard::OnClick_Buy);
    // A card that a tall screen makes taller gives the room to its goods, in a glow over their name and price, which
    // keep to its foot.
    return Card(Stack(Glow(280, theme::Pale(theme::kGold)), Icon({}, 200).Into(icon)).Size(240).Grow(),
                Label("", 42).Size(260, 60).Into(valueTxt), tag.Size(258, 100).Pad(10, 0, 10, 10).Into(priceTag),
                Column(Icon("check", 84), Label("Sold out")).Gap(8).Hidden().Into(hasBuyUI))
        .Gap(8)
        .Pad(12, 12, 12, 28)
        .OnClick(this, &MonopolyShopCard::OnClick_Buy);
}

Widget MonopolyShopPanel::Layout() {
    // The cards must enter the list in slot order, because ReloadShop matches card i with row i of
    // the page.
    const auto slot = [this](int i) { return Make<MonopolyShopCard>().Name(fmt::format("Slot{}", i)).Into(shopCards); };
    return Page(
        {"Winter Shop", theme::kTeal, CallGui(&MonopolyGUI::OnClick_HideShop), false},
        Row(CurrencyPill(Money::EventCoin, false).Width(300).Into(winterCoinTxt, "Count"), Spacer(),
            Pill(Icon("clock", 60), Caption("").Width(380).Into(resetTimeTxt)))
            .Pad(14, 0, 0, 0)
            .Wide(),
        Spacer().Into(spacers_),
        // Restock stays by the goods that it changes, however tall the screen.
        Column(Panel(Grid(3, {kCellWidth, kCellHeight}, Each(kSlotCount, slot)).Gap(18).Wide().Into(grid_),
                     Row(IconButton("back").Name("Previous").OnClick(this, &MonopolyShopPanel::OnClick_PrevPage),
                         Label("", theme::kTextLarge).Width(180).Into(pageNumTxt),
                         IconButton("next").Name("Next").OnClick(this, &MonopolyShopPanel::OnClick_NextPage))
                         .Into(pager))
                   .Pad(24, 40)
                   .Wide(),
               PriceButton("Restock", "winter_coin", std::to_string(kRestockPrice))
                   .OnClick(this, &MonopolyShopPanel::OnClick_ResetShop))
            .Gap(theme::kGap)
            .Wide(),
        Spacer().Into(spacers_));
}

Widget MonopolyMissionCard::Layout() {
    // The call is virtual, so a daily card plays its click sound before it goes on to the common
    // claim.
    const Widget claim = Button("Claim").Size(210, 116).OnClick([this] { OnClick_Claim(); });
    return Card(Ring(theme::kGold, 12).Radius(theme::kRadius).Fill().Into(claimedBg),
                Row(Slot({}, {}, 170).Into(rwdSlot),
                    Column(Label("").Align(Anchor::Left).Wide().Into(questNameTxt), Bar().Into(progressFill))
                        .Gap(14)
                        .Wide(),
                    claim.Into(claimBtnObj), Icon("check", 120).Into(claimedObj))
                    .Wide())
        .Pad(28, 26, 28, 36)
        .Wide()
        .Alpha(1)
        .Into(canvasGroup);
}

Widget MonopolyMissionPanel::Layout() {
    const auto daily = [this](int i) {
        return Make<MonopolyDailyCard>()
            .Do([i](Object& card) { card.Get<MonopolyDailyCard>().quest = kDailyQuests[i]; })
            .Into(dailyMissions);
    };
    const auto upcomingStep = [this](int i) { return UpcomingStep(upcomingRows.at(i)); };
    const Widget tabBar =
        Tabs({"Daily", "Special"}, [this](int tab) { tab ? OnClick_SpecialBtn() : OnClick_DailyBtn(); });
    // The one special card leads its later steps, so that its tab is as full as the daily one.
    const Widget special =
        Column(Make<MonopolySpecialCard>().Into(specialMissions).Into(specialCard),
               Column(Label("Coming up").Align(Anchor::Left).Wide(), Each(kUpcomingSteps, upcomingStep))
                   .Gap(14)
                   .Wide()
                   .Into(upcoming))
            .Gap(24)
            .Wide();
    // The room that a tall screen has to spare lies evenly above and below, not as one bare band at the foot.
    return Page({"Missions", theme::kInfo, CallGui(&MonopolyGUI::OnClick_HideMission), false}, Spacer(),
                Hero("dice_sack", 380), tabBar.Into(tabs).Do([this](Object& bar) {
                    // The dots sit on the tab buttons, which are children of the bar, so they are
                    // built from the finished bar: child 0 is daily, child 1 special.
                    dailyBtnNotify = Dot().BuildIn(bar.Child(0));
                    specialBtnNotify = Dot().BuildIn(bar.Child(1));
                }),
                Panel(Each(std::size(kDailyQuests), daily), special).Pad(32, 32, 32, 44).Wide(), Spacer());
}

Widget MonopolyDiceOfferPanel::Layout() {
    const Action close = CallGui(&MonopolyGUI::OnClick_CloseDiceOfferPanel);
    // The chip and the paragraph below both take the amount while the layout is built. Changing
    // freeDiceValue later would alter the gift but not these texts.
    const Widget amount = Chip(std::to_string(freeDiceValue), theme::kNight, theme::kTextHuge).At(Anchor::BottomRight);
    const Widget free = Window(
        {.title = "Out of dice", .onClose = close}, Hero("winter_dice", 420).With(amount.Into(diceValueTxt)),
        Paragraph(fmt::format("Immediately get the rewards of {} dices or make a purchase", freeDiceValue)),
        Row(AdButton("Free").Width(390).OnClick(this, &MonopolyDiceOfferPanel::OnClick_WatchAds),
            Button("Dice Pack", theme::kGold).Width(390).OnClick(this, &MonopolyDiceOfferPanel::OnClick_GoToPurchase)));
    const Widget paid = PackWindow(
        "Dice Pack", pack, "", [this] { OnClick_BuyWinterDicePack(); }, close);
    // Both windows are built up front, and OnEnable and OnClick_GoToPurchase choose which one is
    // active.
    return Layer(Dim(), free.At(Anchor::Center).PopIn().Into(mainPanel), paid.PopIn().Into(iapPanel)).WaitsUnderTaps();
}

Widget MonopolyDicePackOfferIngame::Layout() {
    const Widget window = PackWindow(
        "Winter Bundle", pack, "x", [this] { OnClick_BuyPack(); }, [this] { OnClick_Close(); });
    return Layer(Dim(), window.Into(main_panel)).WaitsUnderTaps();
}

}  // namespace wt::board

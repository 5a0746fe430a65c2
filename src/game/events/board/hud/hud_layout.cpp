// The event's interface from the bottom up, and the look of its main screen.

#include "engine/ui/ui.h"
#include "game/events/board/hud/board_gui.h"
#include "game/events/board/hud/main_screen.h"
#include "game/events/board/panels/card_panels.h"
#include "game/events/board/panels/dice_offers.h"
#include "game/events/board/panels/mission_panel.h"
#include "game/events/board/panels/shop_panel.h"
#include "game/events/board/scene/game_handler.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/custom_notify_text.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt::board {

using namespace kit;

namespace {

// Makes a click handler out of a singleton's method. The lambda keeps only the member pointer and
// looks the instance up at each tap, so a button can be wired before that singleton exists. It has
// to exist by the time of the tap.
template <class T>
Action Call(void (T::*method)()) {
    return [method] { (*T::Instance().*method)(); };
}

}  // namespace

// The text starts empty and is bound to valueTxt, so that an amount can be filled in later without
// building the row again. The row itself starts hidden.
Widget MonopolyRwd::Layout(RwdType type) {
    return Row(Icon(IconOf(type), 84), Title("").Into(valueTxt)).Gap(8).PopIn().Hidden();
}

Widget MonopolyMainScreen::CandyTrack() {
    // Both icons lie on the same spot at the same size, because UpdateCandyCollectionRewardUI
    // shows the one that matches the next milestone's reward. A new type of reward needs an icon
    // here and a line there, or the disc stays bare.
    const Widget next = Stack(Disc(theme::kCream, 124), Icon("winter_dice", 92).Into(diceRwdIcon),
                              Icon("winter_coin", 92).Into(winterCoinRwdIcon),
                              // On a badge of its own, so that the count reads apart from the disc's rim.
                              Chip("", theme::kInk).At(Anchor::Bottom, 0, -22).Into(rwdTxt));
    // Screens finds the icon by the name "Candy" to use it as itemPivot, so the name has to change
    // in both places. The disc at the far end becomes candyRwdPivot, from which milestone rewards
    // burst.
    return Row(Icon("candy", 116).Name("Candy"), Bar(theme::kPink).Height(60).Into(progressFillBar),
               next.Size(124).Into(candyRwdPivot))
        .Name("CandyTrack")
        .Gap(10)
        .Width(800);
}

Widget MonopolyMainScreen::Controls() {
    // The roll button holds both pills, and UpdateDiceUI shows one at a time: the price while
    // there are dice for a roll, "Get dice" when there are not. It is one button in either case,
    // so OnClick_Roll receives both kinds of tap.
    const Widget cost = Pill(Icon("winter_dice", 52), Caption("").Into(rollDiceTxt)).Gap(8).Into(box_dice_number);
    const Widget more = Pill(Icon("ad", 52), Caption("Get dice")).Gap(8).Into(box_dice_number_ads);
    const Widget roll = ButtonOf(theme::kGo, Column(Title("ROLL").FontSize(88), cost, more).Gap(0))
                            .Name("Roll")
                            .Size(400, 250)
                            .Radius(72)
                            .OnClick(Call(&MonopolyGameHandler::OnClick_Roll));
    const auto side = [](const char* icon, const char* text, Color color) {
        return ButtonOf(color, Column(Icon(icon, 72), Caption(text)).Gap(0)).Name(text).Size(210, 180);
    };
    // Auto and Stop share one slot, and ActiveAndInactiveAutoRollBtn shows one of them at a time.
    // Both have the size of the slot, so the row does not shift when they swap.
    const Widget autoRoll =
        Stack(side("retry", "Auto", theme::kInfo).OnClick(Call(&MonopolyGameHandler::OnClick_AutoRoll)).Into(auto_Btn),
              side("pause", "Stop", theme::kDanger)
                  .OnClick(Call(&MonopolyGameHandler::OnClick_StopAuto))
                  .Into(stop_auto_btn));
    const Widget multiplier = ButtonOf(theme::kOrange, Title("").Into(multiplierTxt))
                                  .Name("Multiplier")
                                  .Size(210, 180)
                                  .OnClick(this, &MonopolyMainScreen::OnClick_ChangeMultipler);
    return Row(autoRoll.Size(210, 180), roll.Into(dice_Btn), multiplier.Into(multi_Btn)).Gap(40).Align(Anchor::Bottom);
}

Widget MonopolyMainScreen::Welcome() {
    const Widget window =
        Window({.title = "Winter Trail", .color = theme::kDanger},
               Stack(Rays(560), Icon("dice_sack", 360), Sparkles()).Size(440), Label("Welcome!", theme::kTextTitle),
               Paragraph("Roll the dice, hop through the snow and gather winter coins for the shop's rare monsters."));
    // The tap area and its caption sit in one group, so that ShowWelcome can fade them in and
    // unlock them together.
    const Widget tap = Layer(TapArea([this] { OnClick_TapToContinue(); }).Name("TapToContinue"),
                             Caption("Tap to continue", theme::kTextLarge).At(Anchor::Center, 0, -560).Pulse());
    return Layer(Dim(), window.Into(welcome_img), tap.Alpha(0).Into(tapToContinue)).Name("Welcome").WaitsUnderTaps();
}

Widget MonopolyMainScreen::Layout(const TexturePtr& diceView) {
    const Widget header = Row(BackButton().OnClick(Call(&MonopolyGameHandler::OnClick_CloseGame)).Into(back_Btn),
                              Spacer(), CurrencyPill(Money::EventCoin, false).Width(290).Into(coinTxt, "Count"),
                              CurrencyPill(Money::Dice, false).Width(290).Into(diceTxt, "Count"))
                              .Gap(40)
                              .Wide();
    // Bundle opens the offer that belongs to this screen, while Refill opens the separate panel
    // that MonopolyGUI holds. The dot on Missions is switched by CheckMissionNotify.
    const Widget menu =
        Row(MenuButton("menu_shop", "Shop").OnClick(Call(&MonopolyGUI::OnClick_ShowShop)).Into(shop_Btn),
            MenuButton("dice_sack", "Bundle")
                .OnClick(this, &MonopolyMainScreen::OnClick_ShowDiceOffer)
                .Into(bundle_Btn),
            Spacer(),
            MenuButton("winter_dice", "Refill")
                .OnClick(Call(&MonopolyGUI::OnClick_ShowDiceOfferPanel))
                .Into(more_dice_btn),
            MenuButton("menu_achievement", "Missions")
                .OnClick(Call(&MonopolyGUI::OnClick_ShowMission))
                .Into(mission_Btn)
                .With(Dot().Into(achievementNotify)))
            .Pad(12, 0)
            .Wide()
            .Add<GivesWayToPopups>();
    // The lambda runs on the built object, after this function's locals may be gone, so it holds
    // its own copy of the texture pointer. The picture takes no taps, and so cannot swallow one
    // meant for something beneath it.
    const Widget closeUp = Widget("DiceView").Size(1000).Do([diceView](Object& object) {
        auto& picture = object.Add<ui::RawImage>();
        picture.texture = diceView;
        picture.blocksHits = false;
    });
    const Widget overlay = Layer(Plate(theme::kDim.WithAlpha(0.55f), 0).Fill(), Rays(1000)).Name("RollOverlay");
    // The layers go from bottom to top: the dimming, the dice close-up over it, then the counters
    // and buttons, the offer, and the welcome over them all. The spacer takes whatever height the
    // other rows leave, and its rectangle becomes boardView, so a taller row here also shrinks the
    // area for the board.
    return Layer(overlay.Alpha(0).Hidden().Into(rollBG), closeUp.Into(rollDiceCameraView),
                 Column(header, CandyTrack(), menu, Spacer().Name("BoardView").Into(boardView), Controls())
                     .Gap(16)
                     .Fill(theme::kMargin, 24, theme::kMargin, 56),
                 Make<MonopolyDicePackOfferIngame>().Hidden().Into(diceOfferInGame), Welcome().Hidden().Into(tutPanel));
}

// The order of the list is both the drawing order and a dependency. The main screen has to come
// before TutUI, whose step writes through mainScreen. Flights lie above the main screen, so icons
// pass over its counters, but below the shop, the missions and the cards, which cover them.
Widget MonopolyGUI::Screens(const TexturePtr& diceView) {
    const Widget labels =
        Column(Make<MonopolyRwd>(RwdType::item).Into(itemRwd), Make<MonopolyRwd>(RwdType::dice).Into(diceRwd),
               Make<MonopolyRwd>(RwdType::coin).Into(coinRwd));
    return std::vector<Widget>{
        Make<MonopolyMainScreen>(diceView)
            .Hidden()
            .Into(mainScreen)
            .Do([this](Object& screen) {
                // Won coins and dice fly into their counter's icon, and so never stack over its count.
                coinPivot = screen.FindDeep("WinterCoins")->FindDeep("Icon");
                // Both lookups go by name and are dereferenced at once, so renaming a counter or
                // its icon breaks the build of the interface here, and not later when a reward
                // flies.
                dicePivot = screen.FindDeep("Dice")->FindDeep("Icon");
            })
            .Into(itemPivot, "Candy"),
        Layer(labels.Gap(0).Size(500, 200).At(Anchor::Center)).Name("Flights").Into(flights_),
        Make<MonopolyShopPanel>().Hidden().Into(shopPanel),
        Make<MonopolyMissionPanel>().Hidden().Into(missionPanel),
        Make<MonopolySelectCardPanel>().Hidden().Into(selectCardPanel),
        Make<MonopolyDiceOfferPanel>().Hidden().Into(diceOfferPanel),
        Make<TicketController>().Into(ticketController),
        Make<CollectRewardPopup>().Into(collectionPopup),
        Make<TutUI>().Do([this](Object& overlay) { mainScreen->tutUI = overlay.Get<TutUI>(); }),
        Make<CustomNotifyText>().Name("Notice").Order(theme::order::kToast).Into(notice_).Into(textNotify),
    };
}

// Everything is assembled under an inactive object, which is switched on last. By then Screens has
// bound its references, so nothing that starts with the object finds them empty. The new object
// hangs under sceneRoot, and the caller gets no handle to it.
void MonopolyGUI::Build(Object& sceneRoot, const TexturePtr& diceView) {
    Object& object = Object::CreateInactive("MonopolyGUI", &sceneRoot);
    auto& gui = object.Add<MonopolyGUI>();
    gui.Screens(diceView).BuildIn(MakeCanvas(object));
    object.SetActive(true);
}

}  // namespace wt::board

/*
 * Builds the widget trees of the ticket gate with its ticket pack, the waiting overlay and the ad
 * offer. Where a class needs an element later, Into stores it in a field, and OnClick and onClose
 * tie the buttons to the class's methods. Texts that begin as "x0" or empty are filled in through
 * those fields, so a Layout has to run before code that writes to them.
 */
#include "engine/ui/ui.h"
#include "game/services/ads/screens/ad_offer_popup.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/ads/screens/wait_ads_screen.h"
#include "game/services/store/store.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

Widget Prize(Sprite icon) {
    return Stack(Rays(520), Icon(std::move(icon), 280).Pulse(), Sparkles()).Size(420, 340);
}

// `amount` is an output: it receives the text element, so that the caller can set the number
// later.
Widget PackEntry(Sprite icon, Ref<ui::Text>& amount) {
    return Card(Icon(std::move(icon), 150), Label("x0", theme::kTextLarge).Into(amount)).Wide();
}

}  // namespace

Widget TicketController::Layout() {
    // Fills the same stack as useTicket below. The empty handler and the cleared `interactable`
    // make a tap on it do nothing.
    const Widget noTicket = ButtonOf(theme::kMuted, Icon("ticket_ad", 84).Alpha(0.6f), Caption("No tickets"))
                                .Name("NoTicket")
                                .Fill()
                                .OnClick([] {})
                                .Do([](Object& cover) { cover.Get<ui::Button>().interactable = false; })
                                .Into(btn_disablePurchase);
    const Widget useTicket =
        ButtonOf(theme::kGold, Icon("ticket_ad", 84), Caption("Use a ticket"), Caption("").Into(remainTicketText))
            .Name("UseTicket")
            .Fill()
            .OnClick(this, &TicketController::OnClick_x1Ticket)
            .Into(x1TicketBTN);
    const Widget gate =
        Dialog({.title = "Free reward", .color = theme::kAd, .onClose = [this] { OnClick_CloseTicketPopup(); }},
               Prize("gift"), Caption("", theme::kTextLarge).Name("Prize").Into(prizeText),
               Paragraph("Watch a short ad to claim it, or skip the ad with a ticket."),
               AdButton("Watch ad").Name("WatchAd").Wide().OnClick(this, &TicketController::OnClick_WatchAds),
               Stack(useTicket, noTicket).Height(theme::kButtonHeight).Wide(),
               Button("Get more tickets", theme::kInfo)
                   .Wide()
                   .OnClick(this, &TicketController::OnClick_GoToPurchase)
                   .Into(goToPurchaseBTN));
    // The pack dialog sits inside the gate's hidden layer, so it can be seen only while `parent`
    // is shown. The order is set on the outer layer and so covers both dialogs.
    return Layer(Layer(gate, PackLayout().Into(popupTicketPack)).Name("Gate").Hidden().Into(parent))
        .Order(theme::order::kAdGate);
}

Widget TicketController::PackLayout() {
    return Dialog({.title = "Ticket pack", .color = theme::kAd, .onClose = [this] { OnClick_CloseBuyPack(); }},
                  Row(PackEntry("ticket_ad", ticketGetText), PackEntry("food", appleText),
                      PackEntry("ball_gold", boxGetText))
                      .Wide(),
                  Button(Store::PriceText(ShopProductNames::Ticket_pack))
                      .Name("Buy")
                      .OnClick(this, &TicketController::OnClick_BuyPack))
        .Name("TicketPack");
}

Widget WaitAdsScreen::Layout() {
    constexpr int kDots = 8;
    // Eight discs stand 45 degrees apart on a circle of radius 165, each larger and with a higher
    // tint value than the one before. Disc 0 lies at (0, 165) with size 24 and value 0.2, disc 2
    // at (165, 0) with 32 and 0.4, disc 7 ends with 52 and 0.9. The uneven ring is what makes the
    // turning visible.
    const Widget spinner = Stack(Each(kDots, [](int i) {
                               const float angle = glm::radians(360.0f * static_cast<float>(i) / kDots);
                               return Disc(theme::Pale(theme::kAd, 0.2f + 0.1f * static_cast<float>(i)), 24.0f + 4 * i)
                                   .At(Anchor::Center, 165 * std::sin(angle), 165 * std::cos(angle));
                           })).Size(400);
    // Only the ring spins; the icon is its sibling in the stack and stays upright.
    return Layer(Dim(),
                 Column(Stack(spinner.Spin(-220), Icon("ad", 190)).Size(400), Title("Ad break")).At(Anchor::Center))
        .Order(theme::order::kAdWait)
        .Hidden();
}

// It has to be built before the popup is first switched on, because OnEnable writes the amount
// into quantityTxt without a null test.
Widget AdOfferPopup::Layout() {
    return Dialog({.title = "Snack time!", .color = theme::kAd, .onClose = [this] { OnClick_Close(); }}, Prize("food"),
                  Caption("x0", theme::kTextHuge).Into(quantityTxt),
                  Paragraph("A basket of apples for your monsters, free with one short ad."),
                  AdButton("Get now").Name("GetNow").Wide().OnClick(this, &AdOfferPopup::OnClick_GetNow))
        .Hidden();
}

}  // namespace wt

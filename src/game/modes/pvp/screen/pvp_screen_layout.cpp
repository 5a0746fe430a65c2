// The look of the PvP screen and of everything in it.

#include "engine/ui/ui.h"
#include "game/modes/pvp/rules/season.h"
#include "game/modes/pvp/screen/leaderboard_panel.h"
#include "game/modes/pvp/screen/match_finding_panel.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

using Shape = LeaderBoardInfoUI::Shape;

constexpr Color kPageColor = Color::Hex(0x7A62D9);
// Indexed by place counted from zero, as kStepHeights is: place 0 gets gold and the step of 250,
// place 2 the last colour and the step of 195. The two arrays must stay equally long.
constexpr Color kMedalColors[] = {theme::kGold, Color::Hex(0xC9D4E8), Color::Hex(0xE39A5F)};
constexpr float kStepHeights[] = {250, 215, 195};
constexpr float kStepWidth = 316;
constexpr Vec2 kDuelistSize{720, 250};

// Gives a text the full width and a set height before its words are known, so a name filled in
// later leaves the rest of the card where it is.
Widget Line(const Widget& text, float height, Anchor align = Anchor::Center) {
    return text.Wide().Height(height).Align(align);
}

}  // namespace

// One component in three forms. Each binds avatar, nameTxt and rankPointTxt, but medal is bound
// only on the podium, and rankTxt and skin only in the plain row at the end, so code that fills an
// entry can't count on those three. Only the podium reads `place`.
Widget LeaderBoardInfoUI::Layout(Shape shape, int place) {
    // Framed, or a flag's white would run into the card.
    const auto flag = [this](float width) {
        constexpr float kFrame = 4;
        // The frame adds to both sides of a 4:3 picture: a width of 120 gives a flag of 120 by 90
        // on a plate of 128 by 98.
        return Plate(theme::kInk, 2 * kFrame)
            .Size(width + 2 * kFrame, width * 3 / 4 + 2 * kFrame)
            .With(Icon({}).Size(width, width * 3 / 4).Into(avatar));
    };
    // The caller brings the text, since each form wants its own size or alignment, while the icon
    // and the binding stay the same.
    const auto points = [this](const Widget& text) {
        return Row(Icon("rank_points", 52), text.Into(rankPointTxt)).Gap(8);
    };
    // `place` goes unchecked into arrays of three, so it must be 0, 1 or 2; the badge shows it
    // counted from one.
    if (shape == Shape::Podium) {
        const Widget badge = Disc(theme::kInk, 76)
                                 .With(Disc(theme::Pale(kMedalColors[place]), 64))
                                 .With(Label(std::to_string(place + 1), 46));
        return Card(Line(Caption(""), 52).Into(nameTxt), points(Label("")))
            .Tint(kMedalColors[place])
            .Gap(2)
            .Pad(16, 60, 16, 22)
            .Size(kStepWidth, kStepHeights[place])
            .With(flag(120).At(Anchor::Top, 0, 44))
            .With(place == 0 ? Icon("crown", 96).At(Anchor::Top, 0, 122).Bob(5) : Widget())
            .With(badge.At(Anchor::TopLeft, 8, 26).PopIn().Into(medal));
    }
    if (shape == Shape::Duelist) {
        // MatchFindingPanel gives its opponent stack this same size, so the card and the
        // placeholder it shares the stack with cover the same 720 by 250.
        return Card(Row(flag(170),
                        Column(Line(Title(""), 90).Into(nameTxt), points(Caption("", theme::kTextLarge))).Gap(4).Wide())
                        .Wide())
            .Pad(44, 20)
            .Size(kDuelistSize.x, kDuelistSize.y);
    }
    // The recycling list and the pinned row also take their height from kRowHeight. A different
    // number here alone would make rows overlap or drift apart.
    return Card(Row(Label("").Size(116, 56).Into(rankTxt), flag(72), Line(Label(""), 56, Anchor::Left).Into(nameTxt),
                    points(Label("").Size(140, 56).Align(Anchor::Right)))
                    .Gap(18)
                    .Wide())
        .Pad(18, 6, 28, 14)
        .Height(kRowHeight)
        .Into(skin);
}

Widget PvPRewardPanel::Layout() {
    // The points picture goes into the text's own sprites, not beside it as in a leaderboard
    // entry, because this text lies on the bar as a single label.
    const Widget progress = Caption("", 36).Into(rankingPointTxt).Do([](Object& text) {
        text.Get<ui::Text>().sprites = {Sprite("rank_points")};
    });
    // rewardObj takes in the whole last column, so the diamond and its amount can be shown or
    // hidden together.
    return Panel(Row(Stack(Glow(210, theme::Pale(theme::kGold)), Icon({}, 170).Into(rankIcon)).Size(170),
                     Column(Row(Label("", 60).Into(rankNameTxt), Label("", 60).Into(iconRankTxt)).Gap(16),
                            Bar(theme::kOrange).Height(64).Into(fillBar).With(progress))
                         .Gap(10)
                         .Wide(),
                     Column(Icon("diamond", 92).Pulse(), Label("").Into(rewardAmountTxt))
                         .Gap(0)
                         .Width(130)
                         .Into(rewardObj))
                     .Wide())
        .Pad(28, 16);
}

Widget LeaderBoardPanel::Layout() {
    // Sized before any step is built, because each step binds itself to the element of its place.
    // Appending would not do: the steps are drawn as 1, 0, 2, and C++ leaves open the order in
    // which the arguments of Row are evaluated.
    topFrameUI.resize(std::size(kStepHeights));
    const auto step = [this](int place) {
        return Make<LeaderBoardInfoUI>(Shape::Podium, place).Into(topFrameUI[place]);
    };
    // Rows are made from the template and filled through SetCell, so whatever a row shows has to
    // be set there and not when it is built.
    const Widget rows = ScrollList().Name("Board").Do([this](Object& view) {
        list = view.Add<ui::RecyclingList>();
        list->item = TemplateOf<LeaderBoardInfoUI>();
        list->itemHeight = LeaderBoardInfoUI::kRowHeight;
        list->gap = kRowGap;
        list->bind = SetCell;
    });
    // The player's own row stays at the foot of the board while the list scrolls. It ignores the
    // layout and is stretched along the bottom edge by its anchors.
    const Widget pinned = Make<LeaderBoardInfoUI>().Name("OwnRow").Into(playerInfo).Do([](Object& row) {
        auto& rect = row.Get<ui::Rect>();
        rect.SetIgnoreLayout(true);
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetHeight(LeaderBoardInfoUI::kRowHeight);
        // Raised by half its height, so that a rect placed by its middle rests on the bottom edge
        // instead of hanging half below it.
        rect.SetAnchoredPosition({0, LeaderBoardInfoUI::kRowHeight / 2});
    });
    // Second place stands left, first in the middle and third on the right. Aligned at the bottom,
    // their heights of 215, 250 and 195 form the podium. The inset of kListFoot keeps the end of
    // the list clear of the pinned row.
    return Column(Make<PvPRewardPanel>().Wide().Into(pvpRewardPanel),
                  Row(step(1), step(0), step(2)).Gap(14).Pad(0, 96, 0, 0).Align(Anchor::Bottom),
                  Panel(Stack(rows.Fill(0, 0, 0, kListFoot), pinned).Grow()).Pad(22, 16, 22, 24).Grow())
        .Gap(14);
}

Widget LineUpPanel::Layout() {
    // Binding to a vector appends, so playerCards ends up with one card for each slot.
    // PickUpAction::None leaves the cards without a pick-up action, as this panel only displays
    // them.
    const auto card = [this](int) {
        return Make<MonsterCardPickup>(MonsterCardPickup::PickUpAction::None).Into(playerCards);
    };
    return Dialog({.title = "Line-up", .color = kPageColor, .onClose = [this] { OnClick_Back(); }, .width = 1020},
                  Row(Each(PickupPanel::kSlots, card)).Gap(4), Note("You can change your team before each battle."));
}

Widget MatchFindingPanel::Layout() {
    const auto duelist = [](Color color) { return Make<LeaderBoardInfoUI>(Shape::Duelist).Tint(color); };
    // The ribbon's title counts its dots while the search runs.
    const WindowOptions window{
        .title = "Finding opponent...", .color = theme::kDanger, .closable = false, .width = 840};
    // Placeholder and opponent share one stack and are bound separately, so that one can give way
    // to the other without moving the player's card below. The window can't be closed by itself,
    // which leaves the Cancel button as its way out.
    return Layer(
        Wallpaper(theme::kNight),
        Window(window,
               Stack(Card(Icon("help", 150).Pulse(0.12f)).Tint(theme::kMuted).Fill().Into(opponentEmpty),
                     duelist(theme::kDanger).Name("Opponent").PopIn().Into(opponent))
                   .Size(kDuelistSize.x, kDuelistSize.y),
               Stack(Rays(520), Icon("menu_pvp", 280).Pulse()).Size(380), duelist(theme::kInfo).Into(player),
               Button("Cancel", theme::kDanger).OnClick(this, &MatchFindingPanel::OnClick_Cancel).Into(cancelBtn))
            .Into(text_title, "Title")
            .At(Anchor::Center));
}

Widget PvPScreen::Footer() {
    // Only the plus button is bound to obj_btnBuyTicket, so hiding it leaves the ticket count in
    // view.
    const Widget tickets = Pill(Icon("ticket_pvp", 72), Caption("", theme::kTextLarge).Name("Tickets").Into(ticketTxt),
                                IconButton("plus", theme::kGo, 72)
                                    .Name("BuyTicket")
                                    .OnClick(this, &PvPScreen::OnClickShowPopupBuyTicket)
                                    .Into(obj_btnBuyTicket));
    return Column(Row(tickets.Height(92), Spacer(), Caption("").Into(resetTicketTimeTxt)).Wide(),
                  Row(Button("paw", "Line-up", theme::kInfo).OnClick(this, &PvPScreen::OnClick_ShowLineUp),
                      Button("menu_pvp", "Battle").Wide().OnClick(this, &PvPScreen::OnClick_Battle))
                      .Wide())
        .Gap(18)
        .Wide();
}

// The text starts empty and is filled when the popup is shown. Both buttons end in
// OnClickBuyTicket, where true means paid by an ad and false by diamonds; the price on the button
// is read from pvp::kTicketDiamonds.
Widget PvPScreen::BuyPopup() {
    return Dialog(
               {.title = "Battle ticket", .color = kPageColor, .onClose = [this] { OnClickClosePopupBuyTicket(); }},
               Stack(Rays(420), Icon("ticket_pvp", 260).Pulse(), Sparkles()).Size(320),
               Paragraph("").Into(contentPopupBuyTicketTxt),
               Row(AdButton("Free").Name("ByAd").OnClick([this] { OnClickBuyTicket(true); }),
                   PriceButton("", "diamond", std::to_string(pvp::kTicketDiamonds)).Name("ByDiamonds").OnClick([this] {
                       OnClickBuyTicket(false);
                   })))
        .Name("TicketPopup");
}

// The line-up, the ticket popup and the match search are built along with the page but start
// hidden, and are laid over it instead of taking room in its column. Enabling the line-up panel
// runs InitPlayerCards, so its cards are filled on opening.
Widget PvPScreen::Layout() {
    return Page({.title = "PvP", .color = kPageColor, .onBack = [this] { OnClick_Back(); }},
                Pill(Icon("clock", 48), Caption("Season ends in", 36),
                     Caption("", 36).Tint(theme::kGold).Into(resetTimeTxt))
                    .Gap(14),
                Make<LeaderBoardPanel>().Grow().Into(leaderBoardPanel), Footer())
        .Gap(16)
        .With(Make<LineUpPanel>().Hidden().Into(lineUpPanel))
        .With(BuyPopup().Hidden().Into(obj_popupBuyTicket))
        .With(Make<MatchFindingPanel>().Hidden().Into(matchFindingPanel));
}

}  // namespace wt

/*
 * Builds the widgets of the card, the battle table, the bet cell, the notices and the whole
 * screen. The layouts fill their owners' references through Into, and the game code drives those
 * references afterwards, so a widget dropped here leaves its reference unset. The screen's layout
 * nests the others and joins the end of a match to the payout or the return to the bets.
 */
#include "engine/ui/ui.h"
#include "game/minigames/rps/rps_battle_panel.h"
#include "game/minigames/rps/rps_screen.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr Color kFelt = Color::Hex(0x1FA88F);
const Vec2 kCardSize{240, 288};
constexpr float kCardIcon = 150;
/// The lobby's cards are larger than those on the table.
constexpr float kFanScale = 1.125f;

/// What beats what.
Widget Rules(float side) {
    const Widget beats = Icon("next", side * 0.45f);
    // Read from left to right, an element beats the one after it, and fire comes again to close
    // the circle. The order has to agree with PreyOf: fire gives (0 + 2) % 3 = 2, which is Nature,
    // drawn as grass.
    return Row(Icon("element_fire", side), beats, Icon("element_grass", side), beats, Icon("element_water", side),
               beats, Icon("element_fire", side))
        .Gap(side / 8);
}

Widget ShowCard(const char* frame, const char* element, float x, float y, float degrees) {
    const Vec2 size = kCardSize * kFanScale;
    return Icon(frame)
        .Size(size.x, size.y)
        .With(Icon(element, kCardIcon * kFanScale))
        .At(Anchor::Center, x, y)
        .Turn(degrees);
}

Widget Fan() {
    // Cards are 240 x 1.125 = 270 wide and the outer two stand 230 to the side, so before their
    // tilt they overlap the middle one by 40.
    return Stack(Rays(760), ShowCard("frame_fire", "element_fire", -230, -25, 14),
                 ShowCard("frame_water", "element_water", 230, -25, -14),
                 ShowCard("frame_grass", "element_grass", 0, 15, 0))
        .Size(800, 400);
}

void LetTapsThrough(Object& object) {
    object.GetOrAdd<ui::Group>().blocksHits = false;
}

void MakeSparks(Object& object) {
    auto& sparks = object.Add<ui::Particles>();
    sparks.sprite = "star";
    sparks.size = {50, 110};
    sparks.speed = {700, 1700};
    sparks.seconds = {0.5f, 0.9f};
}

}  // namespace

Widget RPSElementCard::Layout() {
    return Stack(
               Icon("duel_card_back").Name("CardBack").Fill().Into(bgCard),
               Icon({}).Name("Face").Fill().Into(imageFGCard).With(Icon({}, kCardIcon).Into(imageFGIcon)).Into(fgCard))
        .Size(kCardSize.x, kCardSize.y)
        .At(Anchor::Center)
        .OnClick(this, &RPSElementCard::OnClickButton_SelectCard)
        .Do([this](Object& card) {
            // A card is switched off in ordinary play, whenever it may not be picked, and should
            // not look greyed out then.
            btnSelectCard = card.Get<ui::Button>();
            btnSelectCard->greyWhenOff = false;
        });
}

Widget RPSBattlePanel::Layout() {
    const auto hand = [](Hand& owner, const char* name) {
        // The hand is a member of the panel, so the captured reference stays good after this
        // function returns.
        return Each(kHandSize, [&owner, name](int) { return Make<RPSElementCard>().Name(name).Into(owner.cards); });
    };
    const auto tray = [](const Hand& owner) {
        // Slots are 280 apart and cards 240 wide, so three cards span 800 and the tray leaves 70
        // at either end. On the enemy's side it runs from 320 to 660 in height; a played card, 288
        // x 0.85 tall and centred at 172, ends near 294, short of it.
        return Plate(theme::kInk.WithAlpha(0.25f), 48).Size(940, 340).At(Anchor::Center, 0, owner.Center().y);
    };
    const auto marker = [this](int) {
        // Markers are made for the longest match. What `matches` holds is the icon inside the
        // disc, not the disc.
        return Disc(theme::kCream, 92).With(Ring(theme::kInk, 6)).With(Icon({}, 70).Into(matches));
    };
    // The way back leaves the match where it stands: the stake stays paid and the duel counts for nothing.
    const Widget table =
        Page({.title = "Card Duel", .color = kFelt, .onBack = [this] { OnClick_Close(); }, .currencies = false}, {});
    // Both hands share one layer, listed after the trays. The flash comes last and fills the
    // screen, so it must let taps through or it would keep them from the cards and the way back.
    // The result text starts at alpha 0 and needs its group faded in to be seen.
    return Layer(
        table, Ring(kWhite.WithAlpha(0.22f), 14).Size(620).Radius(310).At(Anchor::Center), tray(player), tray(enemy),
        Pill(Each(kMostDuels, marker)).Pad(20, 12).Radius(60).At(Anchor::Center, 0, 728),
        Rules(92).At(Anchor::Center, 0, -760), Layer(hand(enemy, "EnemyCard"), hand(player, "PlayerCard")),
        Widget("Sparks").At(Anchor::Center).Do(MakeSparks).Into(hitParticle),
        Caption("", 100).Name("Result").Width(1000).At(Anchor::Center).Into(Result).Alpha(0).Into(groupCountdown),
        Plate(kWhite, 0).Name("Flash").Fill().Into(flashImage).Do(LetTapsThrough));
}

Widget RPSBettingSelectionUI::Layout() {
    // The Bet button is held by two references: as a Button, to switch it off when the purse is
    // short, and as a Skin, to colour it by the length of the match.
    return Card(Row(Icon({}, 140).Into(imageBettingCurrency),
                    Column(Row(Label("Best of", 48), Label("", 48).Into(textMatch)).Gap(12),
                           Row(Note("Win"), Label("", 48).Into(textWin)).Gap(12))
                        .Gap(4)
                        .Align(Anchor::Left)
                        .Wide(),
                    ButtonOf(theme::kGo, Caption("Bet"), Caption("", 48).Into(textBettingValue))
                        .Name("Bet")
                        .Size(330, theme::kButtonHeight)
                        .OnClick(this, &RPSBettingSelectionUI::OnClick_Betting)
                        .Into(notEnoughCurrencyValue)
                        .Into(imageBtnBetting))
                    .Wide())
        .Wide();
}

Widget RPSNoticePopup::Layout(Kind kind) {
    kind_ = kind;
    // Made for any kind but placed in the Betting one alone. It carries no bet: StartRPSBattle
    // takes the one the screen saved last.
    const Widget start = Button("Start").OnClick([] { GuiManager::Instance()->rpsScreen->StartRPSBattle(); });
    return Popup(*this, {.title = "Card Duel", .color = kFelt},
                 Row(Icon({}, 160).Into(currency), Label("", theme::kTextHuge).Into(textBettingValue)),
                 Paragraph("", theme::kTextLarge).Into(message),
                 kind == Kind::Betting ? start : Button("Continue").OnClick(this, &BasePopup::Dismiss));
}

Widget RPSScreen::Layout() {
    using Kind = RPSNoticePopup::Kind;
    // The cards take a share of a tall screen's room, so that the bets' panel does not end over a bare band.
    constexpr float kFanShare = 0.75f;  // Of the room that the bets' list takes.
    const Widget lobby = Page({.title = "Card Duel", .color = kFelt, .onBack = [this] { OnClick_Back(); }},
                              Stack(Fan()).Wide().Tall(kFanShare),
                              ListPanel(Label("Pick a card that beats your rival's, and double your bet!").Wide(),
                                        Rules(110), ScrollList().Into(betList, "Content")));
    return Layer(lobby.Name("Bets").Into(rpsBettingPanel), Make<RPSBattlePanel>().Hidden().Into(rpsBattlePanel),
                 Make<RPSNoticePopup>(Kind::Betting).Into(rpsBettingPopup),
                 Make<RPSNoticePopup>(Kind::Win).Into(rpsWinPopup), Make<RPSNoticePopup>(Kind::Lose).Into(rpsLosePopup))
        .Do([this](Object&) {
            // Connected once, as the screen is built, and kept for later matches. Connecting again
            // for a new match would pay a win more than once.
            rpsBattlePanel->matchEnded.Connect([this](bool won) { won ? OnWinBetting() : OnLoseBetting(); });
        });
}

}  // namespace wt

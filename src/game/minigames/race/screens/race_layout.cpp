/*
 * Builds the widget trees of the race's screens and binds their parts to the fields that the
 * panels' own code drives later. Each Layout describes the starting state: much of it is hidden,
 * clear or scaled to nothing until a panel brings it in, and texts such as the track number are
 * placeholders. Later children of a layer or stack lie over earlier ones, so the order of
 * arguments matters. The helpers at the top hold the pieces that several screens share.
 */
#include "engine/anim/portraits.h"
#include "engine/render/pictures/shapes.h"
#include "engine/ui/ui.h"
#include "game/minigames/race/screens/race_end_panels.h"
#include "game/minigames/race/screens/race_hud.h"
#include "game/minigames/race/screens/race_intro.h"
#include "game/minigames/race/screens/race_ui_controller.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/title_panel.h"

namespace wt::race {

using namespace kit;

namespace {

// The racer who runs is shown larger, ringed in gold: the gap between the buttons leaves it room to grow without
// touching its neighbours, and four of them still fit the narrowest screen.
constexpr float kRacerButtonSide = 180;
// Selection scales a button by 1.3, from 180 to 234, which is 27 more on each side. With the ring,
// which reaches 20 further out, it is 286 wide and takes 53 of the 64 on each side.
constexpr float kRacerGap = 64;

/// A sheet of colour over everything, which taps go through.
Widget Flash(Ref<ui::Box>& field) {
    // The negative margin carries the sheet past the edges of the screen. It starts clear, and
    // code that wants it to stop taps must turn blocksHits on, as DoFadeIn does.
    return Plate(kClear, 0).Name("Flash").Fill(-theme::kWidth).Into(field).Do([](Object& sheet) {
        sheet.Get<ui::Box>().blocksHits = false;
    });
}

/// A disc that empties like a clock.
Widget Dial(Color color, float side, Ref<ui::Image>& field) {
    // The fill mode is what lets fillAmount, from 0 to 1, show as a slice of the disc. The track
    // pips, the switch countdown and the wipeout clock all rely on it.
    return Icon("race_dial", side).Tint(color).Into(field).Do([](Object& dial) {
        dial.Get<ui::Image>().fill = ui::Fill::Clockwise;
    });
}

// The side is the outer measure: the coloured disc is smaller by one outline on each side, so the
// rim does not add to the size.
Widget Rimmed(Color color, float side) {
    return Disc(theme::kInk, side).With(Disc(color, side - 2 * theme::kOutline));
}

// Binds the widget as a group that starts invisible, so the panel must raise its alpha to show it.
// The position is set to the centre here, so an offset has to go on something inside the widget.
Widget Movable(const Widget& widget, Ref<ui::Group>& field) {
    return widget.At(Anchor::Center).Alpha(0).Into(field);
}

// The full star lies exactly over the empty one, which shows wherever the full one is hidden or
// shrunk. The refs are written into the argument, so it must be the panel's own slot and not a
// copy.
Widget Star(StarPoint& star, float side) {
    const auto burst = [&star](Object& object) {
        star.particleStarBurst = object.Add<ui::Particles>();
        star.particleStarBurst->sprite = Shapes::Star();
        star.particleStarBurst->colors = {theme::kGold, kWhite};
    };
    return Stack(Icon("star_empty", side), Widget("Burst").Size(0).Do(burst).Hidden(),
                 Icon("star", side).Into(star.imageStar))
        .Size(side);
}

// The pill and its text are bound apart, so a panel can hide a whole prize or change just the
// amount.
Widget Prize(Sprite icon, Ref<Object>& display, Ref<ui::Text>& amount) {
    return Pill(Icon(std::move(icon), 120), Caption("+0", 84).Into(amount)).Name("Prize").Into(display);
}

}  // namespace

// Binds the refs that the controller's other methods use, so it has to run before Init. The fade
// sheet comes after the six panels in order to cover them, and the ticket controller comes after
// the sheet.
Widget MonsterRaceUIController::Layout() {
    return Layer(Make<MonsterRaceIntroPanel>().Hidden().Into(monsterRaceIntroPanel),
                 Make<MonsterRaceGameplayPanel>().Hidden().Into(monsterRaceGameplayPanel),
                 Make<MonsterRaceWinPanel>().Hidden().Into(monsterRaceWinPanel),
                 Make<MonsterRaceLosePanel>().Hidden().Into(monsterRaceLosePanel),
                 Make<MonsterRaceRevivePanel>().Hidden().Into(monsterRaceRevivePanel),
                 Make<MonsterRaceOutroPanel>().Hidden().Into(monsterRaceOutroPanel), Flash(fadeImage),
                 Make<TicketController>().Into(ticketController));
}

Widget MonsterRaceLevelProgress::Layout() {
    constexpr float kPitch = 170;
    const auto pip = [this](int i) {
        // The pips are centred on the row: for i from 0 to 4 they stand at -340, -170, 0, 170 and
        // 340. The bar is four pitches long, 680, so it runs from the centre of the first pip to
        // the centre of the last, and each quarter of its value ends on a pip.
        LevelProgress& parts = levelProgress[i];
        return Rimmed(theme::kMuted, 116)
            .With(Dial(theme::kGold, 104, parts.levelFilter))
            .With(Caption("1", 58).Into(parts.levelText))
            .At(Anchor::Center, (i - (kPips - 1) / 2.0f) * kPitch)
            .Into(parts.levelHolder);
    };
    return Column(Ribbon("Track 10", theme::kOrange).Into(levelText),
                  Stack(Bar(theme::kGold).Size((kPips - 1) * kPitch, 40).Into(progressBar), Each(kPips, pip))
                      .Size(kPips * kPitch, 140));
}

// The start ref holds the whole column, so ShowControls hides the hint together with the button.
// The countdown caption is bound twice, as a text to change its number and as a group to fade and
// scale it.
Widget MonsterRaceIntroPanel::Layout() {
    return Layer(
        Make<MonsterRaceLevelProgress>().At(Anchor::Top, 0, -170).Into(levelProgress),
        BackButton()
            .Name("Quit")
            .At(Anchor::TopLeft, theme::kMargin, -theme::kMargin)
            .OnClick(this, &MonsterRaceIntroPanel::OnClickButton_QuitRace)
            .Into(btnQuit),
        Column(Pill(Icon("hand", 110), Caption("Watch the signs, and tap the\nmonster that suits the way ahead!", 46)),
               Button("action_race", "Start")
                   .Size(520, 160)
                   .OnClick(this, &MonsterRaceIntroPanel::OnClickButton_StartGame))
            .Gap(48)
            .At(Anchor::Bottom, 0, 150)
            .Into(btnStart),
        Caption("3", 300)
            .Name("Countdown")
            .At(Anchor::Center, 0, 420)
            .Into(textCountdown)
            .Alpha(0)
            .Into(groupCountdown));
}

Widget MonsterRaceSwitchButton::Layout(const MonsterRaceDataSO* racer, Action onSwitch) {
    constexpr float kSide = kRacerButtonSide;
    // This is the action that a tap runs when no countdown is on. The racer is only read while the
    // button is built and is not kept.
    _actionOnCompleteSwitch = std::move(onSwitch);
    // The button squashes inside this frame, whose own scale shows the selection. The racer who runs is lit and ringed
    // in gold behind, with a check.
    const Widget glow = Stack(Glow(kSide * 1.8f, theme::kGold), Plate(kWhite, 64).Fill(-8)).Hidden().Into(backing);
    // The wider ink ring lies under the gold one, so that ink shows along the gold's edges.
    const Widget ring = Stack(Ring(theme::kInk, 22).Radius(76).Fill(-20), Ring(theme::kGold, 14).Radius(70).Fill(-16),
                              Icon("check", 72).At(Anchor::TopLeft, -26, 26))
                            .Name("Running")
                            .Fill()
                            .Hidden()
                            .Into(highlight);
    // Glow and ring come first so that they lie behind the button, and outside canvasGroup so that
    // its alpha does not touch them. All of them are inside the frame that SetSelected scales, so
    // they grow together. The countdown dial is the last thing in the button and covers the
    // portrait while it is shown.
    return Stack(glow, ring,
                 Stack(ButtonOf(theme::kElements[racer->element->id],
                                Icon(Portraits::Get(racer->model), 170).At(Anchor::Center, 0, 14),
                                Caption(racer->verb, 48).At(Anchor::Bottom, 0, -18),
                                Icon(racer->element->elementalSprite, 76).At(Anchor::TopRight, 14, 22),
                                Dial(theme::kGlass, 160, imageCountdown)
                                    .With(Caption("2.0", 60).Into(textCountdown))
                                    .At(Anchor::Center, 0, 14)
                                    .Hidden())
                           .Name("Button")
                           .Size(kSide)
                           .Radius(52)
                           .OnClick(this, &MonsterRaceSwitchButton::OnButtonClick_SwitchMonster))
                     .Size(kSide)
                     .Alpha(1)
                     .Into(canvasGroup))
        .Size(kSide);
}

Widget MonsterRaceProgress::Layout() {
    constexpr float kHalfLength = 340;
    // The markers are bound straight into their slots by lane, so the slots must exist first.
    points.resize(kLanes);
    const auto marker = [this](int lane, Color color, float side) {
        return Rimmed(color, side).With(Icon("paw", side * 0.6f)).At(Anchor::Center).Into(points[lane]);
    };
    // The two ends and the markers share the centre anchor, which is what lets UpdatePoint blend
    // their anchored positions. The markers are added from lane 2 down to lane 0, so the player's
    // larger one stays on top when they meet.
    return Stack(Bar().Size(2 * kHalfLength + 40, 40), Widget("From").At(Anchor::Center, -kHalfLength).Into(startPoint),
                 Widget("To").At(Anchor::Center, kHalfLength).Into(finishPoint),
                 Icon("action_race", 120).At(Anchor::Center, kHalfLength + 46, 20), marker(2, theme::kAd, 64),
                 marker(1, theme::kTeal, 64), marker(0, theme::kOrange, 88))
        .Size(2 * kHalfLength, 126);
}

// The row of racers starts empty; Init of the panel fills it for each race.
Widget MonsterRaceGameplayPanel::Layout() {
    return Layer(IconButton("home")
                     .Name("Home")
                     .At(Anchor::TopLeft, theme::kMargin, -theme::kMargin)
                     .OnClick(this, &MonsterRaceGameplayPanel::OnButtonClick_Home),
                 Make<MonsterRaceProgress>().At(Anchor::Top, 60, -theme::kMargin).Into(raceProgress),
                 Row().Name("Racers").Gap(kRacerGap).At(Anchor::Bottom, 0, 110).Into(switchMonsterButtonHolder));
}

Widget MonsterRaceWinPanel::Layout() {
    // Movable sets the position of the stack, so the rise of 480 is given to the caption inside
    // it.
    return Layer(
        Movable(Stack(Caption("Finish!", 190).Tint(theme::kGold).At(Anchor::Center, 0, 480)).Size(900, 300), textTitle),
        Flash(imageFlash));
}

Widget MonsterRaceLosePanel::Layout() {
    // The dark disc of 240 over the dial of 340 leaves a band 50 wide, so the clock empties as a
    // ring around its number.
    const Widget clock = Rimmed(theme::kCream, 380)
                             .With(Dial(theme::kDanger, 340, imageFillCD))
                             .With(Rimmed(theme::kNight, 240))
                             .With(Caption("5", 160).Into(textCD));
    // Both buttons take the same spot and size, so only one of them can be seen and tapped at a
    // time.
    const Widget buttons = Stack(
        AdButton("Revive").Size(520, 160).OnClick(this, &MonsterRaceLosePanel::OnButtonClick_Revive).Into(btnRevive),
        Button("Continue", theme::kInfo)
            .Size(520, 160)
            .OnClick(this, &MonsterRaceLosePanel::OnButtonClick_Continue)
            .Into(btnCountinue));
    return Layer(Dim().Alpha(0.6f), Movable(Caption("Wipeout!", 170), textTitle), Movable(clock, groupCoundown),
                 Movable(buttons.Size(520, 160), groupBtns), Flash(imageFlash))
        .WaitsUnderTaps();
}

Widget MonsterRaceRevivePanel::Layout() {
    return Layer(
        Pill(Icon("revive", 130), Caption("Revive in: 3", 90).Into(_countDownText)).At(Anchor::Center, 0, 560));
}

Widget MonsterRaceOutroPanel::Layout() {
    using Self = MonsterRaceOutroPanel;
    // The two titles share one place. The place text is bound to the winning title itself, so it
    // comes and goes with it.
    const Widget header =
        Stack(Make<TitlePanel>("2nd place!", theme::kGo, TitlePanel::kWindowScale).Into(winRigbon).Into(textPlace),
              Make<TitlePanel>("Try again!", theme::kDanger, TitlePanel::kWindowScale,
                               TitlePanel::kQuickEntranceSeconds, TitlePanel::Mood::Sober)
                  .Into(loseRigbon));
    const Widget stars = Row(Star(starPoints[0], 190), Star(starPoints[1], 240), Star(starPoints[2], 190));
    const Widget reward =
        Column(Prize("coin", moneyReward, textGold), Prize("diamond", diamondReward, textDiamond),
               Row(AdButton("Prize x3").OnClick(this, &Self::OnButtonClick_X3Reward).Into(buttonX3Prize),
                   Button("Continue").OnClick(this, &Self::OnButtonClick_Continue).Into(buttonCountinue),
                   Button("home", "Home", theme::kInfo).OnClick(this, &Self::OnClickBtn_Home).Into(buttonHome),
                   Button("retry", "Retry").OnClick(this, &Self::OnButtonClick_Retry).Into(buttonRetry)));
    // The icons have no sprite until the panel sets one. The ink-tinted copy lies under the plain
    // one at the same size, so it shows as a dark shape wherever the upper one is not filled.
    const Widget unlock = Stack(Icon({}, 240).Tint(theme::kInk).Into(imageUnlockPetBG),
                                Icon({}, 240).Into(imageUnlockPetFG), Caption("0%").Into(textUnlockProgress));
    // The three groups start at alpha 0 and the unlock panel at scale 0, so nothing but the flash
    // sheet is ready to show until the panel animates them in.
    return Layer(header.Size(800, 150).At(Anchor::Top, 0, -90).Alpha(0).Into(groupHeader),
                 stars.At(Anchor::Top, 0, -260).Alpha(0).Into(groupStars),
                 reward.Gap(44).At(Anchor::Bottom, 0, 130).Alpha(0).Into(groupReward),
                 unlock.Size(240).Scale(0).Into(unlockPanel), Flash(imageFlash));
}

}  // namespace wt::race

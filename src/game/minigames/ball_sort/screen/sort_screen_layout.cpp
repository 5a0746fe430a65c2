/*
 * Lays out the puzzle's screen: board, header, controls, theme window and the panels for finish,
 * gift and challenge. The layout functions build widget trees, and their Into calls store the
 * parts in fields that other methods use later to show, hide or fill them. Taps mostly go through
 * Clicked, which plays the sound and then calls a handler of the screen. Panels start hidden, and
 * their order in the last Layout decides what covers what. The theme window also adjusts its
 * list's height with fitList once sizes are known.
 */
#include "engine/ui/ui.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/minigames/ball_sort/screen/theme_manager.h"
#include "game/minigames/ball_sort/screen/ui_controller.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace wt::ballsort {

using namespace kit;

namespace {

// Shared by the theme grid's cells, the thumbnails and the gift panel's container, so that a
// thumbnail fits in each.
constexpr Vec2 kThumbSize{440, 390};
constexpr float kHeaderHeight = 290;
// The board keeps this much free at the bottom. The controls need 164 + 56 = 220 of it, so a
// larger button or offset has to be weighed against this number.
constexpr float kControlsHeight = 250;
constexpr float kControlSide = 164;
constexpr float kWideButton = 600;

/// A handler that begins with the click sound.
Action Clicked(UIController* screen, void (UIController::*handler)()) {
    // The pointer to the screen is copied, not owned, so the screen must live as long as any
    // button that holds this action.
    return [=] {
        AudioManager::Instance()->PlaySoundBtnClick();
        (screen->*handler)();
    };
}

// The negative offset pushes the mark out over the button's top left corner.
Widget AdMark() {
    return Icon("ad", 72).At(Anchor::TopLeft, -22, 22);
}

Widget Hero(const Widget& picture) {
    return Stack(Rays(560), picture, Sparkles()).Size(560, 400);
}

// Fills both fields passed in, so that the amount can be written later; "0" stands there until
// then.
Widget Reward(const char* icon, Ref<Object>& iconField, const char* textName, Ref<ui::Text>& textField) {
    return Row(Icon(icon, 200).Pulse().Into(iconField), Caption("0", 130).Name(textName).Into(textField));
}

// Previews the first nine colours of the theme, which needs at least nine entries in both lists.
// Three cells of 104 and two gaps of 8 make 328 a side, inside the 440 by 390 thumbnail.
Widget BallPicture(const BallImage& balls) {
    const auto ball = [&](int i) {
        return Stack(Disc(balls.listShell.at(i), 104).Do([](Object& disc) { disc.Get<ui::Box>().blocksHits = false; }),
                     Icon(balls.listSprite.at(i), 96))
            .Name(fmt::format("B{}", i + 1));
    };
    return kit::Grid(3, Vec2(104), Each(9, ball)).Gap(8);
}

Widget TubePicture(const TubeImage& tubes) {
    // Entry 2 is the picture for height 3.
    const Widget tube = Icon(tubes.listSprite.at(2)).Size(160, 375).Do([](Object& object) {
        object.Get<ui::Image>().mode = ui::Image::Mode::Sliced;
    });
    const auto placed = [&](int i) {
        // The tubes stand at -125, 0 and 125. Scaled to 0.75, each is 120 wide, which leaves gaps
        // of 5 and a total of 370 within the 380 of the stack.
        return tube.Name(fmt::format("B{}", i + 1)).At(Anchor::Center, (i - 1) * 125).Scale(0.75f);
    };
    return Stack(Each(3, placed)).Size(380, 300);
}

}  // namespace

Widget Confetti() {
    return Widget("Confetti").Do([](Object& object) {
        auto& stars = object.Add<ui::Particles>();
        // No burst is set here; a user of the effect chooses its own, as FinishPanel does with 70.
        stars.sprite = "sparkle";
        stars.size = {40, 76};
        stars.colors = {theme::kGold, theme::kPink, theme::kGo, theme::kOrange, theme::kAd, kWhite};
    });
}

// Stacks the card, the mark of the chosen theme and the lock, in this order, so that the lock lies
// over the rest. Mark and lock start hidden. The card's click action is empty at first, and the
// button is stored so that one can be given to it.
Widget Thumb::Layout(const Widget& picture) {
    const Widget chosen =
        Layer(Ring(theme::kGo, 14).Radius(theme::kRadius), Icon("check", 96).At(Anchor::BottomRight, -8, 12));
    const Widget locked = Plate(theme::kGlass.WithAlpha(0.25f)).Blocks().With(Icon("lock", 130));
    return Stack(Card(picture)
                     .Name("Button")
                     .Pad(0)
                     .Tint(theme::Pale(theme::kInfo, 0.6f))
                     .Fill()
                     .OnClick({})
                     .Into(button),
                 chosen.Name("ChooseCover").Hidden().Into(chooseCover_),
                 locked.Name("Lock").Fill().Hidden().Into(lock_))
        .Size(kThumbSize.x, kThumbSize.y);
}

// Anything that is neither Ball nor Tube is treated as a background. The index must lie within the
// list of that kind, or at() throws.
Widget ThemeManager::pictureOf(ThemeKind kind, int index) const {
    if (kind == ThemeKind::Ball) return BallPicture(listBalls.at(index));
    if (kind == ThemeKind::Tube) return TubePicture(listTubes.at(index));
    return Icon(listBGs.at(index).sprite, 330).Name("B1");
}

/// Of the theme window's ribbon, over the window's top edge.
constexpr float kThemeTitleOverhang = 70;

// A window over the dimmed board rather than a page of its own, so that a tall screen shows more of the board around
// it instead of a band of wallpaper between the themes and the way to buy one.
Widget ThemeManager::Layout(UIController* owner) {
    constexpr float kSides = 16;  // The thumbnails take the rest of the width, two to a row.
    constexpr float kWidth = 1080 - 2 * theme::kMargin;
    // Stored first, as the window's actions may need the screen as soon as it is built.
    screen = owner;
    const auto list = [this](const char* name, ThemeKind kind) {
        // Keeps both the scrolling view and its content for each kind, since fitList measures the
        // two separately.
        return ScrollGrid(2, kThumbSize).Name(name).Into(grid(kind).view).Into(grid(kind).content, "Content");
    };
    const Widget shop =
        Row(Pill(Icon("star", 64), Caption("0").Name("Text").Into(gold_)).Name("Coin"),
            PriceButton("Buy", "star", "0").Into(buyPrice, "Price").OnClick(this, &ThemeManager::clickBuy));
    // The tab's number is cast straight to ThemeKind, so the labels have to stay in the order of
    // that enum's values.
    const Widget tabs = Tabs({"Balls", "Tubes", "Background"}, [this](int tab) {
        AudioManager::Instance()->PlaySoundBtnClick();
        clickTab(static_cast<ThemeKind>(tab));
    });
    const Widget lists = ListPanel(list("ScrollViewBall", ThemeKind::Ball), list("ScrollViewTube", ThemeKind::Tube),
                                   list("ScrollViewBG", ThemeKind::Background))
                             .Into(listRoom_);
    // The price row and the hint are kept in separate fields, canBuy and nonBuy, so that each can
    // be shown by itself. The paragraph goes into two fields, one for its text and one for the
    // object.
    const Widget window = Panel(tabs.Into(tabs_), lists, shop.Into(canBuy),
                                Paragraph("").Wide().Height(theme::kTap).Into(hint_).Into(nonBuy))
                              .Name("Window")
                              .Width(kWidth)
                              .Gap(28)
                              .Pad(kSides, kCornerCloseRoom, kSides, kSides + theme::kLip)
                              // Half the ribbon's overhang lower, so that the ribbon and the foot keep the same margin.
                              .At(Anchor::Center, 0, -kThemeTitleOverhang / 2)
                              .Into(window_)
                              .With(Ribbon("BALL", theme::kPink).At(Anchor::Top, 0, 62).Into(tabName_, "Title"))
                              .With(CornerClose(Clicked(owner, &UIController::clickCloseTheme)));
    return Layer(Dim(), window).WaitsUnderTaps().Hidden();
}

// Gives the open tab's list the height its content wants, up to what the screen can spare; a
// longer list scrolls. It reads finished sizes, so the window has to be laid out before this gives
// a useful result.
void ThemeManager::fitList() {
    ui::Rect& view = grid(tab_).view->Get<ui::Rect>();
    ui::Rect& content = grid(tab_).content->Get<ui::Rect>();
    // What the panel adds around the view, so that the wanted height covers the whole panel and
    // not just the thumbnails.
    const float padding = listRoom_->Owner().Child(0).Get<ui::Rect>().Size().y - view.Size().y;
    const float wanted = content.Owner().Get<ui::Layout>().PreferredHeight(content.Size().x) + padding;
    // The tabs, shop row and paddings: everything in the window except the list. Taking the list
    // off the window's height keeps this steady while the list changes.
    const float others = window_->Size().y - listRoom_->Size().y;
    // With a screen of 1920, others of 500 and a margin of, say, 40, the room is 1920 - 500 - 80 -
    // 70 = 1270. A list that wants 1400 gets 1270, and one that wants 900 gets 900.
    const float room = Owner().Get<ui::Rect>().Size().y - others - 2 * theme::kMargin - kThemeTitleOverhang;
    const float height = std::min(wanted, room);
    // Differences of up to half a unit are ignored, so that rounding doesn't set off a new layout
    // again and again.
    if (std::abs(height - listRoom_->Size().y) > 0.5f) listRoom_->SetHeight(height);
}

// The undo button carries both a counter and a hidden ad mark, in opposite corners, so either can
// be shown without moving the other. Four buttons of 164 and three gaps of 64 make a row 848 wide.
Widget UIController::PlayControls() {
    const auto control = [this](const char* icon, const char* text, Color color, void (UIController::*handler)()) {
        return MenuButton(icon, text, color, kControlSide).OnClick(Clicked(this, handler));
    };
    return Row(control("retry", "Restart", theme::kOrange, &UIController::clickReset),
               control("undo", "Undo", theme::kInfo, &UIController::clickUndo)
                   .With(Chip("5").At(Anchor::TopRight, 18, 18).Into(undoText))
                   .With(AdMark().Hidden().Into(undoVideo)),
               control("tube_add", "Add", theme::kAd, &UIController::clickAddTube).With(AdMark()).Into(btnAddTube),
               control("palette", "Themes", theme::kPink, &UIController::clickTheme))
        .Name("Play")
        .Gap(64)
        .At(Anchor::Bottom, 0, 56);
}

Widget UIController::FinishPanel() {
    const auto wide = [this](const Widget& button, void (UIController::*handler)()) {
        return button.Width(kWideButton).OnClick(Clicked(this, handler));
    };
    // Used for two offers with the same handler: one as a plain button, and one paired with a
    // refusal that goes on to the next level.
    const auto gift = [&](const char* text) {
        return wide(Button("gift", text, theme::kPink).With(AdMark()), &UIController::clickGetReward);
    };
    const Widget shower = Confetti().Size(700, 200).Do([](Object& object) { object.Get<ui::Particles>().burst = 70; });
    // The confetti comes first, so that it flies behind the prize and the buttons and never hides a word.
    const Widget rewards = Stack(
        shower.Hidden().Into(finishConfet),
        Reward("coin", goldRewardIcon, "GoldText", goldText).Name("GoldReward").Into(goldReward),
        Reward("diamond", glimmarRewardIcon, "GlimmarText", glimmarText).Name("GlimmarReward").Into(glimmarReward));
    // Builds every offer the panel can make and stores each in its own field, so that the fitting
    // ones can be picked when a level ends. Both prizes lie on the same spot in the stack, so
    // showing the two together would draw one over the other.
    return Dialog({.title = "Sorted!", .color = theme::kGo, .width = 800}, Hero(rewards.Size(560, 220)),
                  wide(AdButton("Claim x3"), &UIController::OnClick_Claimx3), gift("New tube").Into(giftOffer_),
                  wide(Button("crown", "Challenge", theme::kGold), &UIController::clickChallenge).Into(challengeOffer_),
                  wide(Button("next", "Next"), &UIController::clickNextLevel).Into(nextBtn),
                  Column(gift("One more tube"), wide(Button("No, thanks"), &UIController::clickNextLevel))
                      .Gap(32)
                      .Into(getGiftBtn))
        .Name("Finish")
        .Do([](Object& dialog) {
            // A little under the middle: in a squat window the ribbon keeps clear of the level's over the board,
            // which it would otherwise sit on as a second title.
            constexpr float kDrop = 36;
            // The search goes by name, so it depends on the dialog calling its inner panel
            // "Window".
            dialog.FindDeep("Window")->Get<ui::Rect>().SetAnchoredPosition({0, -kDrop});
        });
}

// The title and the picture are left empty here, as they depend on the gift. The container has the
// size of a thumbnail, and at 440 by 390 it fits the 560 by 400 of the Hero around it.
Widget UIController::ClaimPanel() {
    return Dialog({.title = "Gift", .color = theme::kPink}, Paragraph("", theme::kTextLarge).Into(claimTitle_),
                  Hero(Stack().Name("ThumbContainer").Size(kThumbSize.x, kThumbSize.y).Into(thumbContainer_)),
                  Row(Button("Claim", theme::kInfo).OnClick(Clicked(this, &UIController::clickClaimReward)),
                      Button("Use now").OnClick(Clicked(this, &UIController::clickUseNowReward))))
        .Name("RewardClaim");
}

// Both answers go to the screen's handlers; the panel itself keeps no state.
Widget UIController::ChallengePanel() {
    return Dialog({.title = "Challenge", .color = theme::kOrange}, Hero(Icon("crown", 280).Pulse()),
                  Paragraph("A bonus puzzle with tall tubes. Sort it for extra diamonds!"),
                  Row(Button("Skip", theme::kInfo).OnClick(Clicked(this, &UIController::clickSkipSpecial)),
                      Button("Play").OnClick(Clicked(this, &UIController::clickPlaySpecial))))
        .Name("SpecialChoose");
}

// Later entries in the layer are drawn over earlier ones. The theme window and the gift panel
// therefore cover the header, and the fly-ups come last so that nothing hides them. The exit
// action is passed in by the caller and given to the back button without the click sound that
// Clicked adds.
Widget UIController::Layout(Action onExit) {
    const Widget purse = Row(CurrencyPill(Money::Coin, false), CurrencyPill(Money::Diamond, false));
    // Starts hidden in the same row as the purse, which has its own field, so that the row can
    // show one or the other.
    const Widget giveUp =
        Button("Give up", theme::kDanger).Size(280, 108).OnClick(Clicked(this, &UIController::clickBackSpecial));
    const Widget like =
        IconButton("heart", theme::kPink).Name("Like").OnClick(Clicked(this, &UIController::clickLoveGame));
    const Widget header = Row(BackButton().OnClick(std::move(onExit)), like, Spacer(), purse.Into(settingButton),
                              giveUp.Hidden().Into(backSpecialButton));
    // Takes the same strip at the bottom as PlayControls, 50 against 56 from the edge, so the two
    // would overlap if shown together. Both start hidden.
    const Widget hint = Panel(Paragraph("", theme::kTextLarge).Into(tutorialText)).Width(920).At(Anchor::Bottom, 0, 50);
    // The header lies over the finish panel, so that the player can leave from there and sees the reward arrive.
    return Layer(Icon({}).Name("Background").Into(background),
                 Ribbon("CHALLENGE", theme::kPink)
                     .Name("Level")
                     .At(Anchor::Top, 0, -156)
                     .Into(levelText)
                     .Into(levelRibbon),
                 Make<BoardManager>().Fill(16, kHeaderHeight, 16, kControlsHeight).Into(board),
                 hint.Name("Hint").Hidden().Into(tutorial_), PlayControls().Hidden().Into(play),
                 FinishPanel().Hidden().WaitsUnderTaps().Into(finish),
                 ChallengePanel().Hidden().WaitsUnderTaps().Into(specialChoose),
                 Column(header.Height(theme::kButtonHeight).Wide()).Align(Anchor::Top).Fill(theme::kMargin),
                 Make<ThemeManager>(this).Into(theme), ClaimPanel().Hidden().WaitsUnderTaps().Into(rewardClaim),
                 Widget("FlyUps").Into(flyUps_))
        .Do([this](Object&) {
            // Done after the tree is described, because the Into calls above are what fill `board`
            // and `theme`. Without these two links the board couldn't reach the screen or the
            // themes.
            board->screen = this;
            board->themeManager = theme;
        });
}

}  // namespace wt::ballsort

/*
 * Builds the widgets for the reeling panel, the reward popup and the fishing screen that holds
 * them. Each `Into` call stores a widget in the member that the logic later shows, fills or moves,
 * so leaving one out would leave that member unset. The screen is a single layer: the hints, the
 * mini game and the buttons are all built at once, and `FishingScreen::Init` decides which of them
 * show first.
 */
#include "engine/ui/ui.h"
#include "game/minigames/fishing/fishing_mini_game.h"
#include "game/minigames/fishing/fishing_screen.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kPanelZoom = 2.1f;  // The panel itself shrinks to 0.7 as it appears; narrow screens shrink it more.
constexpr float kTrackHeight = 660;

Widget Outlined(Color color, float radius) {
    return Plate(color, radius).With(Ring(theme::kInk, 4).Radius(radius).Fill());
}

Widget Water() {
    return Outlined(Color::Hex(0x6FD6FF), 34)
        .Do([](Object& water) { water.Get<ui::Box>().bottomColor = Color::Hex(0x2A6FD4); })
        .With(Each(7, [](int i) {
            // Seven bubbles, with i from 0 to 6: the sizes cycle through 8, 13 and 18, and the
            // sides alternate. The heights run from -270 to 6 * 88 - 270 = 258, which keeps them
            // inside the 660 track.
            return Disc(kWhite.WithAlpha(0.35f), 8.0f + i % 3 * 5)
                .At(Anchor::Center, i % 2 ? 28 : -26, i * 88.0f - 270)
                .Bob(10.0f + i * 2);
        }));
}

}  // namespace

Widget FishingMiniGame::Layout() {
    // The bar and the fish share the track but leave its layout, which would otherwise fight their
    // own movement. They are looked up by name, so the names in the loop must match those given to
    // the widgets.
    const Widget track =
        Stack(Water().Size(110, kTrackHeight),
              Outlined(theme::kGo, 26).Name("CatchingBar").Size(92, 170).Add<CatchingBar>().Into(catchingbar),
              Stack(Icon("fish", 88).Pulse())
                  .Name("Fish")
                  .Size(88)
                  .Add<FishEvasion>()
                  .Add<FishingMinigame_FishTrigger>()
                  .Into(fish))
            .Do([](Object& stack) {
                // These two move themselves.
                for (const char* name : {"CatchingBar", "Fish"})
                    stack.Find(name)->Get<ui::Rect>().SetIgnoreLayout(true);
            })
            .Size(110, kTrackHeight);
    // The track covers 18 to 128 of the panel's 200 width. The progress bar is built lying down,
    // 610 by 40, and turned upright; centred 64 right of the middle, it covers 144 to 184 and
    // leaves a gap of 16 beside the track.
    return Stack(Plate(theme::kInk, 46)
                     .Name("CatchPanel")
                     .Size(200, kTrackHeight + 36)
                     .Into(background)
                     .With(track.At(Anchor::Left, 18))
                     .With(Bar(theme::kGold)
                               .Size(kTrackHeight - 50, 40)
                               .Turn(90)
                               .At(Anchor::Center, 64, -22)
                               .Into(catchProgressBar))
                     .With(Icon("star", 66).At(Anchor::Top, 64, -10)))
        .Size(200, kTrackHeight)
        .Scale(kPanelZoom);
}

Widget FishingRewardPopup::Layout() {
    // With `closable` off, the two buttons are the way out, and each of them settles what happens
    // to the monster. The name label starts empty and is filled by `FishingRewardPopup::Init`.
    return Popup(*this, {.title = "Nice catch!", .closable = false},
                 Stack(Rays(720, theme::Pale(theme::kInfo)), Preview(600), Sparkles()).Size(600),
                 Label("", theme::kTextTitle).Wide().Into(fishName),
                 Row(Button("Let go", theme::kInfo).OnClick(this, &FishingRewardPopup::OnClick_CancelBattle),
                     Button("Battle").OnClick(this, &FishingRewardPopup::OnClick_ContinueBattle)));
}

Widget FishingScreen::Layout() {
    // Both hints are built at the same place, so only one may be active at a time; the bite swaps
    // them.
    const auto hint = [](const Widget& icon, const char* text) {
        return Pill(icon, Caption(text, theme::kTextLarge)).Pad(44, 24).PopIn().At(Anchor::Bottom, 0, 170);
    };
    return Layer(hint(Icon("rod", 110).Bob(), "Wait for a bite...").Into(rect_Drop),
                 hint(Icon("hand", 130).Pulse(0.12f), "Hold to raise the bar.\nKeep it on the fish!").Into(rect_Pull),
                 Make<FishingMiniGame>().At(Anchor::Left, 90, 110).Hidden().Into(fishingMiniGame),
                 BackButton()
                     .OnClick(this, &FishingScreen::OnClick_Back)
                     .At(Anchor::TopLeft, theme::kMargin, -theme::kMargin)
                     .Into(btnBack),
                 Button(Sprite("rod"), "Cast")
                     .OnClick(this, &FishingScreen::OnClick_StartFishingGame)
                     .At(Anchor::Bottom, 0, 400)
                     .Into(btnFishing),
                 Make<FishingRewardPopup>().Into(fishingRewardPopup));
}

}  // namespace wt

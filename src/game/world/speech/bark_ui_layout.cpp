/*
 * Builds the widgets that the bubble and the Talk button are made of and binds them to the fields
 * that the speech code drives. The bubble is laid out round the followed point as its origin, with
 * the body above it, which is the pose that DialogBark::Hang later shifts or turns over.
 */
#include "engine/ui/audit/bubble.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/world/speech/bark_ui.h"
#include "game/world/speech/word_writing.h"

namespace wt {

using namespace kit;

namespace {

// A line of 50 letters takes about 2 seconds to type.
constexpr float kSecondsPerLetter = 0.04f;
constexpr float kTailSide = 44;
constexpr float kMoreSide = 56;

void AddTypewriter(Object& text) {
    auto& writer = text.Add<WordWriting>();
    // Lets a tap during the typing bring up the rest of the line, through BarkUI::OnClick_Skip.
    writer.canSkip = true;
    writer.timeBtwChars = kSecondsPerLetter;
}

/// Without a gradient, so that the tail joins it unseen.
void PaintFlat(Object& bubble) {
    auto& box = bubble.Get<ui::Box>();
    box.bottomColor = box.color = theme::kCream;
}

}  // namespace

Widget DialogBark::Layout() {
    // The tail is an inked square behind the bubble, and a cream one over the bubble's own outline.
    const auto tail = [this](Color color, float side) {
        // A square on its corner looks the same upside down, so Hang only has to flip the sign of
        // its height. Its middle lies 3 units inside the bubble's near edge, which hides the upper
        // half.
        return Plate(color, 6).Size(side).Turn(45).At(Anchor::Center, 0, kTailMiddle).Into(tails);
    };
    const Widget words = Label("", kWordsSize).Name("Words").Size(690, 116).Align(Anchor::Left).Do(AddTypewriter);
    // In the bubble's lower right corner, below the words.
    const Widget moreMark = Icon("next", kMoreSide)
                                .Tint(theme::kInfo)
                                .Turn(-90)
                                .Bob(6)
                                .Name("More")
                                .At(Anchor::BottomRight, 16, -20)
                                .Into(more)
                                .Hidden();
    // The inked square is larger by one outline on each side, which leaves a rim round the cream
    // one. The order matters: ink, body, cream.
    return Stack(tail(theme::kInk, kTailSide + 2 * theme::kOutline),
                 Panel(Stack(words, moreMark))
                     .Do(PaintFlat)
                     .Pad(40, 26)
                     .Radius(44)
                     .At(Anchor::Bottom, 0, kTailTop)
                     .Add<ui::Bubble>()
                     .Into(body),
                 tail(theme::kCream, kTailSide))
        .Size(0)
        .At(Anchor::Center)
        .Alpha(1)
        .Into(fade);
}

Widget BarkUI::Layout() {
    // The text and the typewriter sit on the Words label inside the bubble, yet are bound here, as
    // BarkUI drives them itself.
    return Layer(Make<DialogBark>().Into(dialogPanel).Into(barkText).Into(wordWriting).Hidden(),
                 TapArea([this] { OnClick_Skip(); }).Name("Skip").Into(skipBtn).Hidden(),
                 IconButton("action_talk", theme::kGo, 140)
                     .Name("Talk")
                     .At(Anchor::Center)
                     .PopIn()
                     .OnClick(this, &BarkUI::OnClick_Talk)
                     .Into(talkBtn)
                     .Hidden());
}

}  // namespace wt

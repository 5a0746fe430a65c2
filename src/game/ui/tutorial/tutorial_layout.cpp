/*
 * Builds the widget trees of two tutorial overlays, TutUI's and TutBase's, both hidden until
 * something shows them. They share one hand: a zero-size pointer holds an icon whose looping clip
 * swings it onto the target and back. In TutUI the clip also raises a tap event on the object that
 * carries TutAnimStub, and the refs filled while the tree is built are wired together in a last
 * step. Hand and ripple run on unscaled time, so they go on moving while game time stands still.
 */
#include "engine/anim/animator.h"
#include "engine/ui/audit/bubble.h"
#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/tutorial/tut_base.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {

using namespace kit;

namespace {

// Tied to the offset and turn of the icon in TappingHand: another side moves the fingertip off the
// target unless those change too.
constexpr float kHandSide = 170;

// Shared by the landing key and the EventTap event, so the event fires just as the hand reaches
// the target.
constexpr float kTapAt = 0.45f;  // Seconds into the tap.

/// Keys from the rest to the tap, a short hold, and back.
std::vector<ClipKey> Swing(float rest, float tap) {
    // The last key equals the first and falls at the clip's full 1.1 seconds, so the loop has no
    // jump. For scale the hand goes from 1.08 to 0.9 by 0.45, stays until 0.6 and is back at 1.08
    // by 1.1.
    return {{0, rest}, {kTapAt, tap, KeyEase::In}, {0.6f, tap}, {1.1f, rest}};
}

RigPtr TapRig() {
    // Built on the first call and shared by each hand after that.
    static const RigPtr rig = std::make_shared<Rig>(Rig().Add({
        .name = "Tap",
        .seconds = 1.1f,
        .loop = true,
        .tracks = {{"root", Channel::X, Swing(TutUI::kHandSwing.x, 0)},
                   {"root", Channel::Y, Swing(TutUI::kHandSwing.y, 0)},
                   {"root", Channel::Scale, Swing(TutUI::kHandRestScale, TutUI::kHandTapScale)}},
        .events = {{kTapAt, "EventTap"}},
    }));
    return rig;
}

/// A hand whose fingertip taps the middle of the parent.
Widget TappingHand() {
    // The offset and turn bring the fingertip to the middle of this zero-size object. The clip
    // moves and scales about that point, so the finger stays on target as the hand shrinks.
    const Widget tapping =
        Stack(Icon("hand", kHandSide).At(Anchor::Center, 36, -84).Turn(18)).Name("Tapping").Size(0).At(Anchor::Center);
    return tapping.Do([](Object& object) { object.Add<Animator>(TapRig()).unscaledTime = true; });
}

/// A ring that spreads and fades once, each time it is shown.
class Ripple : public Component {
    void OnEnable() override {
        constexpr float kSeconds = 0.45f;
        const Ref<ui::Group> group = Owner().Get<ui::Group>();
        // Shown again within 0.45 seconds, the ring would otherwise have two tweens writing its
        // scale and alpha. Halfway through, t is 0.5, the scale 0.8 and the alpha 0.5.
        Tweens::Kill(this);
        Tweens::Value(this, 0.0f, 1.0f, kSeconds, [this, group](float t) {
            Owner().SetLocalScale(0.3f + t);
            group->alpha = 1 - t;
        }).Unscaled();
    }
};

Widget Pointer() {
    return Stack().Name("Hand").Size(0).At(Anchor::Center);
}

}  // namespace

Widget TutUI::Layout() {
    const Widget hole = Stack(Ring(theme::kGold, kRingWidth).Size(hlSize).Pulse(kRingPulse).Into(highLight))
                            .Name("Hole")
                            .Size(unmaskSize)
                            .At(Anchor::Center)
                            .With(TapArea([this] { OnClick_ButtonForcus(); }))
                            .Into(focus);
    const Widget hint = Panel(Paragraph("", 46).Into(contentTxt))
                            .Name("Hint")
                            .Width(kHintWidth)
                            .At(Anchor::Center)
                            .Add<ui::Bubble>()
                            .Into(hint_);
    // The hint and the hand sit in separate zero-size stacks under one pointer: both follow the
    // target, but mirroring or turning "Side" leaves the text upright.
    const Widget pointer = Pointer()
                               .With(Ring(kWhite).Size(150).Alpha(1).Add<Ripple>().Hidden().Into(fx))
                               .With(Stack(hint).Size(0).At(Anchor::Center).Into(handText))
                               .With(Stack(TappingHand().Add<TutAnimStub>().Add<PointingHand>().Into(handIcon))
                                         .Name("Side")
                                         .Size(0)
                                         .At(Anchor::Center)
                                         .Into(handSide_))
                               .Into(hand);
    return Layer(Widget("Dim").Fill().Add<ui::DimLayer>().Tint(theme::kDim).Into(bg), hole, pointer)
        .Do([this](Object&) {
            // Needs the refs that Into fills above. The Animator is on the same object as
            // handIcon, because TappingHand adds it there.
            handAnim = handIcon->Get<Animator>();
            bg->hole = focus;
            hint_->Owner().Get<ui::Bubble>().own = Owner();
            handIcon->Get<PointingHand>().own = Owner();
        })
        .Order(theme::order::kTutorial)
        .Hidden();
}

// The hand's order is one above kLifted, which keeps it over what is lifted to that order.
Widget TutBase::Layout() {
    return Layer(Dim().Tint(theme::kDim.WithAlpha(0.55f)),
                 Glow(520, theme::kGold).At(Anchor::Center).Pulse().Into(focus),
                 Pointer().With(TappingHand()).Order(theme::order::kLifted + 1).Into(hand))
        .Hidden();
}

}  // namespace wt

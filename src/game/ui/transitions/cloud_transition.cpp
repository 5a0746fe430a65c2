/*
 * Covers the screen by sliding two cloud banks in from opposite sides while a tinted backdrop
 * fades up, and uncovers it by the reverse. Both directions share one helper, and the caller's
 * callback rides on the backdrop tween it returns.
 */
#include "game/ui/transitions/cloud_transition.h"

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kSeconds = 1;
constexpr float kClosedX = 250;
constexpr float kParkedX = 1200;

}  // namespace

Widget CloudTransition::Layout() {
    const auto bank = [](float side) {
        return Stack(Icon("cloud_bank").Size(1300, 2600).At(Anchor::Center, 160))
            .Size(0)
            .At(Anchor::Center, side * kParkedX)
            .Turn(side > 0 ? 0 : 180);
    };
    return Layer(Dim().Tint(theme::Pale(theme::kInfo, 0.6f).WithAlpha(0)).Into(bg), bank(-1).Into(left),
                 bank(1).Into(right))
        .Hidden();
}

void CloudTransition::FadeIn(Action done) {
    SetActive(true);
    MoveClouds(kClosedX, 1).OnComplete(std::move(done));
}

// `done` runs while the object is still active, which is switched off only afterwards.
void CloudTransition::FadeOut(Action done) {
    MoveClouds(kParkedX, 0).OnComplete([this, done = std::move(done)] {
        if (done) done();
        SetActive(false);
    });
}

// All three tweens last `kSeconds`, so the end of the returned fade also marks the end of both
// slides.
Tween CloudTransition::MoveClouds(float x, float backdropAlpha) {
    Tweens::Kill(right);
    Tweens::Kill(left);
    Tweens::Kill(bg);
    Tweens::MoveLocal(right, Tweens::Axis::X, x, kSeconds);
    Tweens::MoveLocal(left, Tweens::Axis::X, -x, kSeconds);
    return Tweens::Fade(bg, backdropAlpha, kSeconds);
}

}  // namespace wt

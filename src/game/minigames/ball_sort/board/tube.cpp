/*
 * Draws the balls and tubes and moves balls between them. A tap on the glass goes to the board
 * manager, and the methods here check a tube's rules, update its ball list and start the flight.
 * The list changes at once while the animation catches up, so the rules can be asked in
 * mid-flight. Each ball's tubeParent and the tube's listBall have to agree, which doAddBall takes
 * care of. A tube needs its theme before its height is set, since the height picks a sprite from
 * it.
 */
#include "game/minigames/ball_sort/board/tube.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/ui/kit/kit.h"

namespace wt::ballsort {

using namespace kit;

namespace {

constexpr float kLiftSeconds = 0.15f;
constexpr float kDropSeconds = 0.35f;
constexpr float kRevealSeconds = 0.3f;
constexpr float kBallSide = 1.06f * kUnit;
constexpr float kGlassWidth = 1.6f * kUnit;
constexpr float kGlassFoot = 0.1f * kUnit;   // Below the tube's own position.
constexpr float kGlassExtra = 0.6f * kUnit;  // The foot and the rim, beyond the balls.

Widget Marble(Color color) {
    return Disc(color, kBallSide).Do([](Object& object) {
        auto& box = object.Get<ui::Box>();
        box.outlineWidth = 5;
        box.outlineColor = theme::kInk;
        // The balls lie over the glass, so they must let taps through to its button.
        box.blocksHits = false;
    });
}

}  // namespace

Widget Ball::Layout() {
    return Stack(Marble(kWhite).Into(shell), Icon({}, kBallSide * 0.96f).Into(image),
                 Marble(theme::kNight).Name("Cover").With(Caption("?", 64)).Hidden().Into(hide))
        .Size(kBallSide)
        .Add<MoveComponent>();
}

// A ball without a colour yet, at -1, just keeps the theme until setColor runs.
void Ball::setBallTheme(const BallImage& theme) {
    ballImage = theme;
    if (color >= 0) setColor(color);
}

void Ball::setColor(int newColor) {
    color = newColor;
    // The checked at() throws for a colour that the theme has no picture for.
    image->sprite = ballImage.listSprite.at(color);
    shell->color = theme::Pale(ballImage.listShell.at(color), 0.2f);
    shell->bottomColor = ballImage.listShell.at(color);
}

void Ball::hideColor() {
    isHide = true;
    // A reveal still running would otherwise go on shrinking the cover and switch it off at its
    // end.
    Tweens::Kill(*hide);
    hide->SetLocalScale(1);
    hide->SetActive(true);
}

void Ball::showColor() {
    // The exchange clears the flag and tells whether it was set, so a second call doesn't start a
    // second reveal.
    if (!std::exchange(isHide, false)) return;
    Tweens::Scale(hide, 0.0f, kRevealSeconds).Ease(Ease::InBack).OnComplete([cover = hide] {
        cover->SetActive(false);
    });
}

Widget CaiLo::Layout() {
    const Widget body = Icon({}).Name("Glass").Into(glass).Do([this](Object& object) {
        glass->mode = ui::Image::Mode::Sliced;
        // With the pivot at the bottom middle, a taller glass grows upwards and its foot stays
        // put.
        object.Get<ui::Rect>().SetPivot({0.5f, 0});
        object.Get<ui::Rect>().SetAnchoredPosition({0, -kGlassFoot});
        auto& button = object.Add<ui::Button>();
        button.pressedScale = 1;
        button.onPress.Connect(this, [this] { manager->onClickTube(*this); });
    });
    return Widget("Tube").With(body);
}

bool CaiLo::addBall(Ball& ball, bool animate) {
    // The room check applies just to a tube that already holds balls; an empty one takes any
    // colour.
    const bool fits = listBall.empty() || (topBall()->color == ball.color && ballCount() < maxHeight);
    if (fits) doAddBall(ball, animate);
    return fits;
}

// Doesn't check colour or room, which lets undo put a ball back onto another colour. Callers that
// need the rules go through addBall or forceAddBall.
void CaiLo::doAddBall(Ball& ball, bool animate) {
    // Leaving the old tube comes before the slot is counted, so the count is right even if both
    // are the same tube.
    if (ball.tubeParent) ball.tubeParent->removeBall(ball);
    const int slot = ballCount();
    listBall.emplace_back(ball);
    ball.tubeParent = this;
    // The world position is read before the change of parent and restored after it, so that the
    // flight starts where the ball was seen.
    const Vec3 from = ball.Owner().Position();
    ball.Owner().SetParent(&Owner());
    if (!animate) return ball.Owner().SetLocalPosition(localBallPosition(slot));

    ball.Owner().SetPosition(from);
    Owner().MoveToLast();  // So that the ball flies in front of the other tubes.
    moveEndingAt(ball, slot)
        .moveTo(topPosition(), kLiftSeconds)
        .thenMoveTo(ballPosition(slot), kDropSeconds, OwnAnimationFormular::EASE_OUTBOUNCE);
}

void CaiLo::forceAddBall(Ball& ball) {
    if (ballCount() < maxHeight) doAddBall(ball, false);
}

void CaiLo::removeBall(Ball& ball) {
    std::erase_if(listBall, [&](const Ref<Ball>& held) { return held.Get() == &ball; });
}

// The lifted ball stays in listBall and so still counts as the top ball; downTopBall relies on
// this to put it back.
Ref<Ball> CaiLo::upTopBall() {
    Ref<Ball> ball = topBall();
    if (ball) moveEndingAt(*ball, kHoverSlot).moveTo(topPosition(), kLiftSeconds);
    return ball;
}

void CaiLo::downTopBall() {
    if (listBall.empty()) return;
    const int slot = ballCount() - 1;
    moveEndingAt(*topBall(), slot).moveTo(ballPosition(slot), kDropSeconds, OwnAnimationFormular::EASE_OUTBOUNCE);
}

bool CaiLo::checkFinished() const {
    const auto matchesBottom = [this](const Ref<Ball>& ball) { return ball->color == listBall.front()->color; };
    // It compares with count, not maxHeight: an added tube of height 1 on a board of capacity 4
    // isn't finished by its single ball. The empty test comes first, as front() needs a ball.
    return listBall.empty() || (ballCount() >= count && std::ranges::all_of(listBall, matchesBottom));
}

void CaiLo::setCount(int capacity) {
    count = capacity;
    if (maxHeight <= 0) setMaxHeight(capacity);
}

void CaiLo::setMaxHeight(int height) {
    maxHeight = height;
    // The height must lie in 1 to kMostHeight, or at() throws. A height of 4 gives a glass 4 * 105
    // + 60 = 480 high.
    glass->sprite = tubeSprites.listSprite.at(height - 1);
    glass->Owner().Get<ui::Rect>().SetSize({kGlassWidth, height * ballDistance * kUnit + kGlassExtra});
}

void CaiLo::setTubeTheme(const TubeImage& theme) {
    tubeSprites = theme;
    if (maxHeight > 0) setMaxHeight(maxHeight);
}

Vec3 CaiLo::localBallPosition(int slot) const {
    constexpr float kFloor = 0.1f;
    constexpr float kHoverGap = 0.58f;
    const bool inside = slot >= 0 && slot < maxHeight;
    // Slot 0 has its centre at (0.1 + 0.525) * 100 = 62.5, and slot 3 at 377.5. In a tube of
    // height 4 the hover place is at (4.2 + 0.58 + 0.525) * 100 = 530.5.
    const float bottom = inside ? ballDistance * slot + kFloor : ballDistance * maxHeight + kHoverGap;
    return {0, (bottom + ballDistance / 2) * kUnit, 0};
}

// Sets the resting place before the caller orders the moves. The new end action replaces the old
// one, so a lift cut short by a drop can't snap the ball back to the hover place.
MoveComponent& CaiLo::moveEndingAt(Ball& ball, int slot) const {
    // Moves run in screen pixels, and the board may be laid out anew meanwhile.
    ball.getMove().setEndAction([&ball, rest = localBallPosition(slot)] { ball.Owner().SetLocalPosition(rest); });
    return ball.getMove();
}

}  // namespace wt::ballsort

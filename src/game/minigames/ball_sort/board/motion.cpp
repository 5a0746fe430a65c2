/*
 * Plays queued, timed changes of position, rotation or scale on the object that owns the queue.
 * Calls such as moveTo fill the queue through append, and Update then works on the front segment
 * alone, easing its progress with ft and writing the result to the object. When a segment ends,
 * the next one is rebased on where the object really is, and the end action runs once the queue is
 * empty.
 */
#include "game/minigames/ball_sort/board/motion.h"

#include <array>

#include "game/core/time/timer.h"

namespace wt::ballsort {

float OwnAnimationFormular::ft(float t, int ease) {
    // The position in this array is the EASE_ number, so both lists must keep the same order:
    // EASE_OUTCUBIC is 5 and picks Ease::OutCubic.
    constexpr std::array kEases = {Ease::Linear,    Ease::OutElastic, Ease::OutBack, Ease::OutBounce,
                                   Ease::InOutBack, Ease::OutCubic,   Ease::InCubic, Ease::InQuint};
    return ease >= 0 && ease < std::ssize(kEases) ? Evaluate(kEases[ease], t) : t;
}

void SegmentQueue::stopAll() {
    clear();
    endAction_ = {};
}

// A segment's start is guessed when it is queued and corrected here when its turn comes. A turn by
// 90 queued at angle 0 but begun at 30 gets 120 as its end, while an absolute end stays as it was.
void SegmentQueue::updatePos2Current() {
    if (queue_.empty()) return;
    AnimInfo& first = queue_.front();
    first.startValue = value();
    if (first.isBy) first.endValue = first.startValue + first.byValue;
}

AnimInfo& SegmentQueue::append(Vec3 amount, bool isBy, float seconds, int ease) {
    AnimInfo& segment = queue_.emplace_back();
    segment.type = type_;
    segment.isBy = isBy;
    segment.startValue = value();
    segment.byValue = isBy ? amount : kZero;
    segment.endValue = isBy ? segment.startValue + amount : amount;
    segment.totalTime = seconds;
    segment.easeType = ease;
    return segment;
}

void SegmentQueue::Update() {
    if (queue_.empty()) return;
    if (AnimInfo& first = queue_.front(); first.totalTime > 0) {
        // The cap makes the last progress exactly 1, so a long frame can't overshoot the end.
        first.currentTime = std::min(first.currentTime + Time::Delta(), first.totalTime);
        const float progress = OwnAnimationFormular::ft(first.currentTime / first.totalTime, first.easeType);
        Vec3 now = first.startValue + (first.endValue - first.startValue) * progress;
        // The curve scales the whole world height, so it has to return 1 at progress 1 for the
        // move to end on its target.
        if (first.curve) now.y *= first.curve(progress);
        apply(now);
        if (first.currentTime < first.totalTime) return;
    }
    // Popping comes first, so that the end action sees an empty queue and may order new moves.
    queue_.pop_front();
    updatePos2Current();
    // A copy, as the action may replace itself.
    if (queue_.empty() && endAction_) Action{endAction_}();
}

Vec3 SegmentQueue::value() const {
    if (type_ == AnimInfo::TYPE_MOVE) return Owner().Position();
    return type_ == AnimInfo::TYPE_ROTATE ? Owner().EulerAngles() : Owner().LocalScale();
}

void SegmentQueue::apply(Vec3 now) {
    switch (type_) {
        case AnimInfo::TYPE_MOVE: return Owner().SetPosition(now);
        case AnimInfo::TYPE_ROTATE: return Owner().SetEulerAngles(now);
        case AnimInfo::TYPE_SCALE: return Owner().SetLocalScale(now);
    }
}

// The end action survives clear(), so one set just before this call still runs when the new move
// ends.
MoveComponent& MoveComponent::moveTo(Vec3 to, float seconds, AnimInfo::Curve curve) {
    clear();
    append(to, false, seconds, OwnAnimationFormular::EASE_NONE).curve = std::move(curve);
    return *this;
}

void BaseClass::doSmthAfter(float seconds, Action action) {
    Timer::Schedule(this, seconds, std::move(action));
}

}  // namespace wt::ballsort

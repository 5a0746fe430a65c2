/*
 * Checks tweens by their end values and by the order of their callbacks. Note makes callbacks that
 * append to the fixture's trace, the tests move `box` and advance time through `runtime`, and X()
 * reads back where the box has got to.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace wt {
namespace {

using testing::ElementsAre;
using Tweens::Axis;

struct Tweening : testing::Test {
    Action Note(const char* text) {
        return [this, text] { trace.emplace_back(text); };
    }
    float X() const { return box.LocalPosition().x; }

    std::vector<std::string> trace;
    Runtime runtime;
    Object& box = Object::Create("box");
};

TEST_F(Tweening, ReadsItsStartLateAndOutlivesDeactivationButNotDestruction) {
    Tweens::Move(box, Axis::X, 10, 1).Ease(Ease::Linear).Delay(0.5f).OnComplete(Note("done"));
    runtime.Run(0.25f);
    // Moved during the delay, the box starts from 4: one second in, half of the move is done, so x
    // is 4 + (10 - 4) / 2 = 7. A start read at creation would give 5.
    box.SetLocalPosition({4, 0, 0});
    box.SetActive(false);
    runtime.Run(0.75f);
    EXPECT_NEAR(X(), 7, 1e-3);
    box.Destroy();
    runtime.Run(1);
    EXPECT_TRUE(trace.empty());
}

TEST_F(Tweening, LoopsEndWhereTheirKindSays) {
    // Four loops of 0 to 1: Yoyo turns back on every second one and ends at 0, while Incremental
    // adds 1 each time.
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 1}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 4}};
    for (const auto& [type, end] : cases) {
        box.SetLocalPosition(kZero);
        const Tween tween = Tweens::Move(box, Axis::X, 1, 0.1f).Loops(4, type);
        runtime.Run(0.4f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FLOAT_EQ(X(), end);
    }
}

TEST_F(Tweening, ASequencePlaysEveryStepInOrderEvenInOneLongFrame) {
    Tweens::Sequence(box)
        .AppendCallback(Note("first"))
        .Append(Tweens::Move(box, Axis::X, 1, 0.05f).OnComplete(Note("moved")))
        .Join(Tweens::Scale(box, 2, 0.02f))
        .AppendInterval(0.02f)
        .Append(Tweens::Move(box, Axis::X, 5, 0.02f))
        .AppendCallback(Note("last"))
        .Loops(2)
        .OnComplete(Note("done"));
    // One pass lasts 0.05 + 0.02 + 0.02 = 0.09 s, as the joined scale runs beside the first move;
    // both passes fit into this step.
    runtime.Step(0.25f);
    EXPECT_THAT(trace, ElementsAre("first", "moved", "last", "first", "moved", "last", "done"));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
}

TEST_F(Tweening, CallbacksOfACompletingKillMayKillAndStartTweens) {
    Tweens::Move(box, Axis::X, 3, 1).OnComplete([&] {
        trace.emplace_back("first");
        Tweens::Kill(box, true);
        // Created during the kill, this tween is not completed by it; having no length, it fires
        // later even at time scale 0.
        Tweens::After(box, 0, Note("new"));
    });
    Tweens::Scale(box, 2, 1).OnComplete(Note("second"));
    Tweens::Kill(box, true);
    EXPECT_THAT(trace, ElementsAre("first", "second"));
    EXPECT_EQ(X(), 3);
    Time::SetScale(0);
    Tweens::After(box, 0.1f, Note("scaled"));
    Tweens::After(box, 0.1f, Note("unscaled")).Unscaled();
    runtime.Run(1);
    EXPECT_THAT(trace, ElementsAre("first", "second", "new", "unscaled"));
}

}  // namespace
}  // namespace wt

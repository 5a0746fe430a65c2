/*
 * Drives an animator through a small rig of four clips and checks its states, events, fades and
 * the pose it gives to objects and joints. Parameters and triggers select transitions, time moves
 * through Runtime or directly through Advance, and events are gathered by a recorder on the parent
 * object. Most expected values follow from clip lengths and from the height of 1 at which the
 * model rests.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"

namespace wt {
namespace {

using testing::ElementsAre;
using When = Transition::When;

// A single key makes the track constant, so the pose doesn't depend on the moment at which it is
// sampled.
Track Holding(std::string target, Channel channel, float value) {
    return {std::move(target), channel, {{0, value}}};
}

RigPtr FighterRig() {
    Rig rig;
    rig.Add({"idle", 1, true})
        .Add({"run", 0.1f, true, {Holding("root", Channel::Y, 2)}, {{0, "left"}, {0.05f, "right"}}})
        .Add({"attack", 0.2f, false, {}, {{0.1f, "blow"}, {0.2f, "done"}}})
        .Add({"bow", 1, false, {Holding("body", Channel::Pitch, 90)}});
    // Pairs idle with speed 0 and run with speed 1. At 0.5 the result is half of run's lift of 2,
    // which is 1.
    rig.states.push_back({"movement", {{0, 0}, {1, 1}}, "speed"});
    // An empty source name ties the attack to no particular state. The others return from the
    // attack when it ends and follow the Running flag both ways.
    rig.transitions = {{"", "attack", When::Trigger, "Attack"},
                       {"attack", "idle", When::Finished},
                       {"idle", "run", When::True, "Running"},
                       {"run", "idle", When::False, "Running"}};
    return std::make_shared<const Rig>(std::move(rig));
}

struct EventRecorder : Component {
    std::vector<std::string> heard;

    void OnAnimationEvent(std::string_view name, int) override { heard.emplace_back(name); }
};

class AnimatorTest : public testing::Test {
protected:
    // Declaration order matters here: the runtime has to exist before objects are created, and the
    // body before its recorder and model.
    Runtime runtime;
    Object& body = Object::Create("Body");
    std::vector<std::string>& heard = body.Add<EventRecorder>().heard;
    Animator& animator = body.AddChild("Model", {0, 1, 0}).Add<Animator>(FighterRig());
};

TEST_F(AnimatorTest, AnAttackRaisesEachEventOnceAndReturnsAtAnySpeed) {
    // At speed 24 the attack lasts 0.2 / 24, about 0.008 seconds, so both events come almost
    // together. They must still arrive in order and once each.
    for (const float speed : {1.0f, 24.0f}) {
        heard.clear();
        animator.speed = speed;
        animator.SetTrigger("Attack");
        runtime.Run(0.5f);
        EXPECT_THAT(heard, ElementsAre("blow", "done"));
        EXPECT_TRUE(animator.IsInState("idle"));
        EXPECT_FALSE(animator.IsInTransition());
    }
}

TEST_F(AnimatorTest, LoopsThatFitInOneStepAllRaiseTheirEvents) {
    animator.SetBool("Running", true);
    // The run clip lasts 0.1 seconds: left falls at 0, 0.1 and 0.2, right at 0.05 and 0.15. The
    // next right, at 0.25, is beyond the step.
    animator.Advance(0.22f);
    EXPECT_THAT(heard, ElementsAre("left", "right", "left", "right", "left"));
    animator.SetBool("Running", false);
    animator.Advance(0.01f);
    // While a fade is under way the old state stays current and the target is the next one.
    EXPECT_EQ(animator.CurrentState(), "run");
    EXPECT_EQ(animator.NextState(), "idle");
}

TEST_F(AnimatorTest, AnEventMayHideItsAnimator) {
    // Hiding the body at the first event resets the animator in the middle of Advance. The rest of
    // the step must not raise "done" from the abandoned attack.
    animator.clipEvent.Connect([&](std::string_view, int) { body.SetActive(false); });
    animator.Play("attack");
    animator.Advance(1);
    EXPECT_THAT(heard, testing::Not(testing::Contains("done")));
    EXPECT_TRUE(animator.IsInState("idle"));
}

TEST_F(AnimatorTest, HidingResetsButDisablingOnlyPauses) {
    animator.Play("bow");
    // An unknown state leaves the current one playing, as the later check for "bow" shows.
    animator.Play("no such state");
    animator.SetFloat("speed", 1);
    animator.SetEnabled(false);
    runtime.Run(0.5f);
    animator.SetEnabled(true);
    runtime.Run(0.25f);
    EXPECT_TRUE(animator.IsInState("bow"));
    // Only the quarter second after enabling counts towards the one-second bow.
    EXPECT_NEAR(animator.Progress(), 0.25f, 0.001f);

    body.SetActive(false);
    body.SetActive(true);
    EXPECT_TRUE(animator.IsInState("idle"));
    EXPECT_EQ(animator.GetFloat("speed"), 0);
}

TEST_F(AnimatorTest, OnlyUnscaledTimeRunsInAPause) {
    Time::SetScale(0);
    runtime.Run(0.5f);
    EXPECT_EQ(animator.Progress(), 0);
    animator.unscaledTime = true;
    runtime.Run(0.5f);
    EXPECT_NEAR(animator.Progress(), 0.5f, 0.001f);
}

TEST_F(AnimatorTest, BlendsAndFadesMoveAPlainObjectFromItsRestPose) {
    animator.SetFloat("speed", 0.5f);
    animator.CrossFade("movement", 1);
    runtime.Run(0.5f);
    // Half of the fade has passed, so half of the blended lift of 1 is added to the rest height: 1
    // + 0.5.
    EXPECT_NEAR(animator.Owner().LocalPosition().y, 1.5f, 0.01f);
    runtime.Run(1);
    EXPECT_NEAR(animator.Owner().LocalPosition().y, 2, 0.01f);
}

TEST_F(AnimatorTest, SocketsFollowAtOnceAndTheMeshIsPosedOnlyForDrawing) {
    const Model model{.mesh = Share({}), .joints = {{"root"}, {"body", 0, {0, 1, 0}}, {"head", 1, {0, 3, 0}}}};
    ModelInstance& instance = Models::AddTo(body, std::make_shared<const Model>(model));
    instance.animator->SetRig(FighterRig());
    const Object& hat = instance.Socket("head");
    instance.animator->Play("bow");
    runtime.Step();

    // The body joint sits at height 1 and the head 2 above it. Pitching by 90 degrees turns that
    // upward distance forward, giving (0, 1, 2).
    const Vec3 bowedHead(0, 1, 2);
    EXPECT_LT(glm::distance(hat.Position(), bowedHead), 0.001f);
    EXPECT_TRUE(instance.renderer->joints.empty());
    // Joint matrices are filled only by this callback, whereas the socket has already moved. The
    // matrix must carry the head's rest point (0, 3, 0) to the same place.
    instance.renderer->beforeDraw();
    EXPECT_LT(glm::distance(Vec3(instance.renderer->joints.at(2) * Vec4(0, 3, 0, 1)), bowedHead), 0.001f);
}

}  // namespace
}  // namespace wt

/*
 * Builds an emblem over rays and animates both with clips of one shared rig, switching clips after
 * timed waits. Enabling a component restarts its routine, which plays on the animator that
 * `Layout` stored, so the layout has to be built first.
 */
#include "game/ui/transitions/sequencers.h"

#include "engine/anim/animator.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

// The tracks name their parts as `Burst` does below, "Emblem" and "Burst", so the two must change
// together. On entering, the rays stay at zero scale until 0.15 s, after the emblem has begun to
// grow.
RigPtr BurstRig() {
    static const RigPtr rig = std::make_shared<Rig>(
        Rig()
            .Add({"Enter",
                  0.6f,
                  false,
                  {{"Emblem", Channel::Scale, {{0, 0}, {0.25f, 1.35f, KeyEase::Out}, {0.42f, 0.92f}, {0.6f, 1}}},
                   {"Emblem", Channel::Roll, {{0, 24}, {0.3f, -6}, {0.6f, 0}}},
                   {"Burst", Channel::Scale, {{0, 0}, {0.15f, 0}, {0.4f, 1.2f, KeyEase::Out}, {0.6f, 1}}}},
                  {}})
            .Add({"Idle", 1.2f, true, {{"Emblem", Channel::Scale, {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}}}}, {}})
            .Add({"Leave",
                  0.35f,
                  false,
                  {{"Emblem", Channel::Scale, {{0, 1}, {0.12f, 1.25f}, {0.35f, 0, KeyEase::In}}},
                   {"Burst", Channel::Scale, {{0, 1}, {0.3f, 0, KeyEase::In}}}},
                  {}}));
    return rig;
}

Widget Burst(const Widget& emblem, Ref<Animator>& animator) {
    return Stack(Stack(Rays(900)).Name("Burst").Size(0), Stack(emblem).Name("Emblem").Size(0))
        .Size(400)
        .Do([](Object& object) { object.Add<Animator>(BurstRig()).unscaledTime = true; })
        .Into(animator);
}

}  // namespace

Widget SpashAnim::Layout(const Widget& emblem) {
    return Burst(emblem, skeletonAnimation);
}

void SpashAnim::OnEnable() {
    StopAllRoutines();
    StartRoutine(IEPlay());
}

Routine SpashAnim::IEPlay() {
    co_await EndOfFrame();
    skeletonAnimation->Play(anim1);
    co_await RealSeconds(timeBetween);
    skeletonAnimation->Play(anim2);
}

Widget VersusAnim::Layout() {
    const Widget emblem =
        Disc(theme::kDanger, 280).With(Ring(theme::kInk, 10)).With(Caption("VS", 160).Tint(theme::kGold).Turn(8));
    return Burst(emblem, skeletonAnimation);
}

void VersusAnim::OnEnable() {
    StopAllRoutines();
    StartRoutine(IEPlay());
}

// With the default waits the idle loop starts after 0.6 s, as the entrance ends, and the exit at
// 0.6 + 1.6 = 2.2 s; its 0.35 s shrink both parts to nothing.
Routine VersusAnim::IEPlay() {
    co_await EndOfFrame();
    skeletonAnimation->Play(anim1);
    co_await RealSeconds(timeBetween1);
    skeletonAnimation->Play(anim2);
    co_await RealSeconds(timeBetween2);
    skeletonAnimation->Play(anim3);
}

}  // namespace wt

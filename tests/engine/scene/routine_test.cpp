/*
 * Checks when coroutines resume and what stops them. The fixture's routines append words to one
 * shared trace after a wait or an action, the tests advance time by hand through `runtime`, and
 * the order of the words is compared. IEOuter awaits IEActThenWait, which gives a chain of two to
 * stop or to break.
 */
#include <gmock/gmock.h>

#include "engine/scene/probe.h"

namespace wt::testing_scene {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Routines : testing::Test {
    // The text is taken by value so that the coroutine's frame owns it throughout the wait.
    Routine IENote(std::string text, Wait wait) {
        co_await wait;
        trace.push_back(text);
    }

    Routine IEActThenWait(Action action) {
        action();
        trace.push_back("acted");
        co_await NextFrame();
        trace.push_back("resumed");
    }

    Routine IEOuter(Action action) {
        co_await IEActThenWait(action);
        trace.push_back("outer");
    }

    Trace trace;
    Runtime runtime;
    Component& host = Object::Create("host").Add<Component>();
};

TEST_F(Routines, OnlyScaledWaitsStopAtTimeScaleZero) {
    Time::SetScale(0);
    host.StartRoutine(IENote("scaled", Seconds(0.1f)));
    host.StartRoutine(IENote("real", RealSeconds(0.1f)));
    host.StartRoutine(IENote("end", EndOfFrame()));
    host.StartRoutine(IENote("next", NextFrame()));
    host.StartRoutine(IENote("until", Until([] { return Time::Frame() == 3; })));
    runtime.Run(1);
    EXPECT_THAT(trace, ElementsAre("next", "end", "until", "real"));
    Time::SetScale(2);
    // At scale 2 these 4/60 s count as about 0.133 scaled seconds, past the 0.1 that `scaled`
    // waits for.
    runtime.Run(4.0f / 60);
    EXPECT_EQ(trace.back(), "scaled");
}

TEST_F(Routines, OneThatEndsItsOwnerRunsOnToItsNextWait) {
    // Both actions stop the routine from inside its own call: it still pushes `acted`, then never
    // resumes from the wait that follows.
    const Action endings[] = {[&] { host.StopAllRoutines(); },
                              [&] {
                                  host.SetActive(false);
                                  host.SetActive(true);
                              }};
    for (const Action& ending : endings) {
        const RoutineHandle handle = host.StartRoutine(IEOuter(ending));
        runtime.Run(0.1f);
        EXPECT_THAT(std::exchange(trace, {}), ElementsAre("acted"));
        EXPECT_FALSE(handle.IsRunning());
    }
    host.StartRoutine(IEOuter([] {}));
    runtime.Step();
    EXPECT_THAT(trace, ElementsAre("acted", "resumed", "outer"));
}

TEST_F(Routines, AFailureEndsTheWholeChainAndIsLoggedOnce) {
    Log::Capture log;
    // The throw comes before `acted` is pushed, so neither routine leaves a word.
    host.StartRoutine(IEOuter([] { throw std::runtime_error("oops"); }));
    runtime.Run(0.1f);
    EXPECT_THAT(trace, SizeIs(0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("routine: oops"));
}

TEST_F(Routines, ATweenEndsNoLaterThanAWaitOfItsLength) {
    RandomStream random(7);
    for (int round = 0; round < 200; ++round) {
        const float seconds = random.Range(0, 30) / 60.0f;
        // One callback starts both at the same moment, the wait first, so `tween` cannot lead
        // merely by starting earlier.
        Tweens::After(nullptr, 0, [&] {
            host.StartRoutine(IENote("wait", Seconds(seconds)));
            Tweens::After(host, seconds, [&] { trace.push_back("tween"); });
        });
        while (trace.size() < 2) runtime.Step(round % 2 ? 1.0f / 60 : random.Range(0.001f, 0.1f));
        ASSERT_THAT(std::exchange(trace, {}), ElementsAre("tween", "wait")) << seconds;
    }
}

}  // namespace
}  // namespace wt::testing_scene

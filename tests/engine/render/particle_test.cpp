/*
 * Tests when particle systems emit, stop and die, using a Runtime to advance time and one effect
 * object per test. Counts are compared after set spans of time, with lifetimes chosen so that
 * particles expire only where a test expects it.
 */
#include <gtest/gtest.h>

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

class Particles : public testing::Test {
protected:
    // Declared first, so that it is running when the object below is created.
    Runtime runtime;
    Object& effect = Object::Create("Effect");
};

TEST_F(Particles, ABurstComesOnceAndAgainOnEachActivation) {
    auto& system = effect.Add<ParticleSystem>(ParticleSettings{.burst = 7, .lifetime = 0.5f});
    runtime.Run(0.2f);
    EXPECT_EQ(system.ParticleCount(), 7);
    effect.SetActive(false);
    effect.SetActive(true);
    runtime.Step();
    // Seven and not fourteen: switching off clears the old particles before the new burst.
    EXPECT_EQ(system.ParticleCount(), 7);
    runtime.Run(0.6f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, FollowTheTimeScaleAndStopWithTheirParent) {
    auto& parent = effect.Add<ParticleSystem>();
    auto& child =
        effect.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.rate = 20, .loop = true, .lifetime = 9});
    Time::SetScale(2);
    runtime.Run(1);
    const int emitted = child.ParticleCount();
    // At double speed one second counts as two, and 20 a second makes 40.
    EXPECT_NEAR(emitted, 40, 1);

    Time::SetScale(0);
    runtime.Run(1);
    parent.Stop();
    Time::SetScale(1);
    runtime.Run(1);
    // Nothing came while time stood still or after the parent stopped, and at a lifetime of 9 none
    // has expired.
    EXPECT_EQ(child.ParticleCount(), emitted);
    EXPECT_TRUE(parent.IsAlive());
}

TEST_F(Particles, LeaveTheGamesRandomSourceAlone) {
    // A copy, which stays behind if the system draws from the shared stream.
    RandomStream untouched = Random::Stream();
    effect.Add<ParticleSystem>(ParticleSettings{.burst = 5});
    runtime.Step();
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

}  // namespace
}  // namespace wt

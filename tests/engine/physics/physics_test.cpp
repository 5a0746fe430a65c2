/*
 * Tests character movement, triggers, queries and rigid bodies against a small real scene. The
 * fixture starts a Runtime, creates a walker at the origin and lays a wide floor whose top is at
 * height 0; each test adds its own boxes or volumes. Movement goes through Walk, which steps the
 * runtime and then moves the controller, while the query test takes no step at all.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace wt {
namespace {

struct Sensor : Component {
    void OnTriggerEnter(Collider&) override { events += "enter "; }
    void OnTriggerExit(Collider&) override { events += "exit "; }
    std::string events;
};

struct Physical : testing::Test {
    // Runs after the members below are initialised, so the Runtime exists before this box is
    // created. Centred at -0.5 and 1 high, its top is at y = 0.
    Physical() { Box({0, -0.5f, 0}, {80, 1, 80}); }

    BoxCollider& Box(Vec3 center, Vec3 size) { return Object::Create("box").Add<BoxCollider>(size, center); }

    void Walk(Vec3 velocity, float seconds) {
        for (int i = 0; i < RoundToInt(seconds * 60); ++i) {
            runtime.Step();
            // A sixtieth of a second per step. The steady downward 5 presses the walker to the
            // floor, which keeps it grounded and lets it settle after a step up.
            walker.Move((velocity - kUp * 5.0f) / 60.0f);
        }
    }

    Runtime runtime;
    Object& body = Object::Create("walker");
    CharacterController& walker = body.Add<CharacterController>();
};

TEST_F(Physical, SlidesAlongAWallOfManyBoxesWithoutCatching) {
    // Unit boxes centred at x = 1 have their near face at 0.5, and the walker stops 0.2 short of
    // it. Any catch on a seam would cost distance along z, where 3 a second for 4 seconds makes
    // 12.
    for (int i = -1; i < 20; ++i) Box({1, 0.5f, i}, kOne);
    Walk({2, 0, 3}, 4);
    EXPECT_NEAR(body.Position().x, 0.3f, 1e-3);
    EXPECT_NEAR(body.Position().y, 0, 1e-3);
    EXPECT_NEAR(body.Position().z, 12, 0.1);
    EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(Physical, ClimbsLedgesUpToItsStepOffsetAndIsBlockedByOtherCapsules) {
    Box({0, 0.2f, 3}, {4, 0.4f, 4});
    // The ledge is 0.4 high and starts at z = 1, so the walker halts at 0.8. With the larger step
    // offset it climbs, then stops 0.4 from the other capsule's centre at z = 3.
    Walk({0, 0, 3}, 1);
    EXPECT_NEAR(body.Position().z, 0.8f, 1e-3);
    walker.stepOffset = 0.44f;
    Object& other = Object::Create("other");
    other.SetPosition({0, 0.4f, 3});
    other.Add<CharacterController>();
    Walk({0, 0, 3}, 2);
    EXPECT_NEAR(body.Position().y, 0.4f, 1e-3);
    EXPECT_NEAR(body.Position().z, 2.6f, 1e-2);
}

TEST_F(Physical, SwitchingOffRaisesNoLeaveAndSwitchingOnAFreshEnter) {
    Object& gate = Object::Create("gate");
    gate.Add<TriggerRoot>();
    auto& sensor = gate.Add<Sensor>();
    auto& mine = body.Add<Sensor>();
    sensor.SetEnabled(false);
    auto& volume = gate.AddChild("volume").Add<SphereCollider>(1.0f);
    volume.SetTrigger();
    runtime.Run(0.1f);
    volume.SetActive(false);
    runtime.Run(0.1f);
    volume.SetActive(true);
    runtime.Run(0.1f);
    gate.SetPosition({5, 0, 0});
    runtime.Run(0.1f);
    volume.SetRadius(6);
    runtime.Run(0.1f);
    // Enter at the start, nothing for switching off, enter again for switching on, exit when the
    // gate moves to x = 5, and enter when radius 6 reaches back to the walker. The disabled sensor
    // is told as well.
    EXPECT_EQ(sensor.events, "enter enter exit enter ");
    EXPECT_EQ(mine.events, sensor.events);
}

TEST_F(Physical, QueriesSeeChangesOfTheSameFrame) {
    BoxCollider& wall = Box(kZero, kOne);
    wall.Owner().layer = 3;
    // Turned by 90 degrees, the doubled side lies along z, so the box spans 4 to 6 and the ray
    // hits at 4. Ignoring the turn would give 4.5.
    wall.Owner().SetLocalPose({0, 1, 5}, Euler(0, 90, 0), {2, 1, 1});
    const auto hit = Physics::Raycast({0, 1, 0}, kForward, 10, Physics::MaskOf(3));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 3.8f}, 0.3f).size(), 1);
    EXPECT_EQ(Physics::Raycast({0, 0.5f, -3}, kForward, 10)->collider, &walker);
    wall.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, kForward, 10, Physics::MaskOf(3)));
}

TEST_F(Physical, DebrisFliesAndComesToRest) {
    Object& chip = Box(kZero, Vec3(0.2f)).Owner();
    chip.SetPosition({2, 1, 0});
    chip.Add<RigidBody>().AddImpulse({1, 3, 0});
    runtime.Run(4);
    EXPECT_GT(chip.Position().x, 2.5f);
    // Half the chip's side of 0.2: it lies flat on the floor.
    EXPECT_NEAR(chip.Position().y, 0.1f, 0.05);
}

}  // namespace
}  // namespace wt

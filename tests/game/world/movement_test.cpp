/*
 * Checks how a character walks, jumps, falls and is placed, how the shared speed job serves its
 * list, and how a follower steers along the trail its player leaves. Nothing moves until the
 * fixture's Runtime advances, so the tests set an input, run or step, and then read positions.
 * PlayerTrail records points as its owner moves, while FollowerSteering reads them and clears them
 * once the follower has caught up. The last test checks plain geometry and needs no runtime.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "game/world/movement/base_controller.h"
#include "game/world/movement/follower_steering.h"
#include "game/world/movement/speed_job.h"

namespace wt {
namespace {

struct Walking : testing::Test {
    Walking() {
        // The box is 1 high and its centre lies 0.5 down, which puts the top of the ground at y 0.
        Object::Create("Ground").Add<BoxCollider>(Vec3(200, 1, 200), -kUp * 0.5f);
        // With so high an acceleration the walker is at full speed almost at once, and the
        // distances below measure steady speed.
        walker.acceleration = walker.decceleration = 1000;
        walker._vehicleSpeed = 1;
    }

    // The capsule is already on the object when the initializer of walker adds the BaseController.
    static Object& WithCapsule() { return Object::Create("Walker").Add<CharacterController>().Owner(); }

    Vec3 MoveInASecond(Vec3 input) {
        walker.SetInputDirection(input);
        // The short run before measuring leaves out the start and any turn from an earlier input.
        // What is returned is then the speed in units per second. The input stays set afterwards.
        runtime.Run(0.2f);
        const Vec3 start = body.Position();
        runtime.Run(1);
        return body.Position() - start;
    }

    Runtime runtime;
    Object& body = WithCapsule();
    BaseController& walker = body.Add<BaseController>();
};

TEST_F(Walking, SpeedFollowsTheInputAndEveryFactor) {
    // Full input gives 3 units per second, so half gives 1.5. The diagonal, 1.41 long, is held to
    // 3, and an input of 0.09 counts as none.
    EXPECT_NEAR(MoveInASecond({0, 0, 0.5f}).z, 1.5f, 0.05f);
    EXPECT_NEAR(glm::length(MoveInASecond({1, 0, 1})), 3, 0.05f);
    EXPECT_NEAR(glm::length(MoveInASecond({0.09f, 0, 0})), 0, 0.001f);

    walker._vehicleSpeed = 1.75f;
    walker.adjustedSpeed = 2;
    walker.SetBonusSpeed(0.5f);
    // The factors multiply: 3 * 1.75 * 2 * 0.5 = 5.25, toward negative x.
    EXPECT_NEAR(MoveInASecond(-kRight).x, -5.25f, 0.1f);
    EXPECT_LT(Angle(body.Forward(), -kRight), 1);
}

TEST_F(Walking, AHeldCharacterNeitherMovesNorTurnsButStillFalls) {
    walker.SetBonusSpeed(0);
    walker.SetPosition({0, 2, 0});
    MoveInASecond(kRight);
    // One check covers both: any step sideways or any height left from the start at y 2 would show
    // in the length.
    EXPECT_LT(glm::length(body.Position()), 0.01f);
    EXPECT_LT(Angle(body.Forward(), kForward), 1);
    EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(Walking, AJumpReachesItsHeight) {
    // The walker settles on the ground before it jumps.
    runtime.Run(0.2f);
    walker.DoJump(1);
    float top = 0;
    // The frames must cover the way up and down, as the walker has to be grounded again at the
    // end.
    for (int frame = 0; frame < 60; ++frame) {
        runtime.Step();
        top = std::max(top, body.Position().y);
    }
    EXPECT_NEAR(top, 1, 0.1f);
    EXPECT_TRUE(walker.IsGrounded());
}

TEST_F(Walking, ATimedPlacementIsNotFoughtByInputOrGravity) {
    Vec3 arrival{0};
    walker.SetInputDirection(kRight);
    // The callback notes the position at the moment of arrival, before the held input can carry
    // the walker on. If it never ran, arrival would stay zero and the test would fail.
    walker.SetPosition({0, 3, 4}, 0.5f, [&] { arrival = body.Position(); });
    // After 0.4 of the 0.5 seconds the placement is still under way, with the capsule off; at 0.6
    // it is over and the capsule is back.
    runtime.Run(0.4f);
    EXPECT_FALSE(walker.characterController->IsEnabled());
    runtime.Run(0.2f);
    EXPECT_EQ(arrival, Vec3(0, 3, 4));
    EXPECT_TRUE(walker.characterController->IsEnabled());
}

TEST_F(Walking, TheSpeedJobServesOnlyRegisteredCharacters) {
    // The list decides whom the job serves, not the enabled flag: a disabled walker still gets its
    // speed.
    walker.SetEnabled(false);
    walker.inputDirection = kForward;
    JobCaculateSpeed::Instance()->AddBaseControllerList(walker);
    runtime.Step();
    EXPECT_FLOAT_EQ(walker.GetSpeedJobData().horizontalSpeed, 3);

    JobCaculateSpeed::Instance()->RemoveBaseControllerList(walker);
    walker.inputDirection = kZero;
    runtime.Step();
    // The input is now zero, so a speed that stays at 3 shows that the job no longer touches this
    // walker.
    EXPECT_FLOAT_EQ(walker.GetSpeedJobData().horizontalSpeed, 3);
}

struct Trail : testing::Test {
    Trail() { runtime.Step(); }

    void Walk(Vec3 direction, int points) {
        for (int i = 0; i < points; ++i) {
            trail.Owner().Translate(direction * trail.minStep);
            runtime.Step();
        }
    }

    Runtime runtime;
    PlayerTrail& trail = Object::Create("Player").Add<PlayerTrail>();
    FollowerSteering steering;
};

TEST_F(Trail, KeepsTheNewestPointsAndForgetsThemAtATeleport) {
    Walk(kForward, 120);
    EXPECT_EQ(trail.Count(), 100);
    // Points lie 0.5 apart. The newest 100 of 120 steps are 21 to 120, and step 21 lies at 21 *
    // 0.5 = 10.5.
    EXPECT_EQ(trail.GetPoint(0), kForward * 10.5f);
    EXPECT_EQ(trail.FindNearestIndex({3, 9, 10.75f}), 0) << "the older of two equally near points";

    trail.Owner().SetPosition({40, 0, 0});
    runtime.Step();
    EXPECT_EQ(trail.Count(), 1);
}

TEST_F(Trail, TheFollowerGoesRoundTheCornerAndStopsAtThePlayer) {
    Walk(kForward, 8);
    Walk(kRight, 8);
    // The trail runs from the origin to z 4 and then to x 4. The follower sets out along it, not
    // diagonally at the player.
    EXPECT_EQ(steering.GetFollowerInput(trail, kZero, 0), kForward);
    EXPECT_FLOAT_EQ(steering.UpdateFollowerSpeed(trail, {3, 0, 3}, 1, 0.5f), 2.5f);

    const Vec3 atHeel{3.6f, 0, 4};
    EXPECT_EQ(steering.GetFollowerInput(trail, atHeel, 0), kZero);
    // At 0.4 from the player the follower has arrived, and this call empties the trail, so the
    // next input has no points to go by.
    steering.UpdateFollowerSpeed(trail, atHeel, 1, 0);
    EXPECT_EQ(trail.Count(), 0);
    EXPECT_EQ(steering.GetFollowerInput(trail, {4, 0, 0}, 0), kForward) << "straight at the player";
}

// The follower keeps up at the player's pace; toward the camera, it walks beside them, where straight behind its head
// would show on theirs, and away from the camera or across the screen it stays on their trail.
TEST_F(Trail, TheFollowerWalksBesideThePlayerWhoWalksTowardTheCamera) {
    constexpr float kAside = 0.8f;
    constexpr float kStride = 0.1f;  // Of each, a frame.
    struct Case {
        Vec3 way;
        bool beside;
    };
    for (const Case& walk : {Case{-kForward, true}, Case{kForward, false}, Case{kRight, false}}) {
        trail.Owner().SetPosition(kZero);
        trail.Clear();
        runtime.Step();
        // The steering keeps state between frames, so each walk starts with a new one, and aside
        // must be set again after that.
        steering = {};
        steering.aside = kAside;
        Vec3 follower = -walk.way * kAside;
        for (int frame = 0; frame < 80; ++frame) {
            trail.Owner().Translate(walk.way * kStride);
            runtime.Step();
            follower += steering.GetFollowerInput(trail, follower, 1.0f / 60) * kStride;
        }
        const Vec3 off = follower - trail.Owner().Position();
        // Swapping x and z gives a vector square to the way only because each way here runs along
        // one axis.
        const float across = std::abs(glm::dot(off, Vec3(walk.way.z, 0, walk.way.x)));
        SCOPED_TRACE(fmt::format("walking {}, {}", walk.way.x, walk.way.z));
        EXPECT_LT(glm::dot(off, walk.way), 0) << "behind the player";
        if (walk.beside) {
            EXPECT_GT(across, kAside / 2) << "beside the player";
        } else {
            EXPECT_LT(across, 0.05f) << "on the trail";
        }
    }
}

TEST(FollowerBeside, StandsInTheWayInEitherBodyOrAcrossTheLineBetweenButNotAtTheBackOrSide) {
    // The player at the origin faces a person at arm's length ahead; the follower's body is 0.25 across.
    constexpr float kRadius = 0.25f;
    const Vec3 person = kForward;
    const float gap = SideBySideGap(kRadius);
    struct Case {
        Vec3 at;
        bool inTheWay;
    };
    // At 0.4 from the line the follower is in the way although its radius is 0.25, so the line
    // needs more room than its body alone; at 0.6 it is clear.
    const Case cases[] = {
        {-kForward * gap, false},                   // at the player's back
        {Vec3(gap, 0, 0), false},                   // at the player's side
        {Vec3(0.3f, 0, 0), true},                   // in the player
        {person + Vec3(0, 0, 0.5f), true},          // in the person, from behind them
        {Vec3(0.4f, 0, 0.5f), true},                // across the line, clear of both
        {Vec3(0.6f, 0, 0.5f), false},               // beside the line
        {person + kForward * (gap + 0.1f), false},  // past the person
    };
    for (const Case& one : cases) {
        EXPECT_EQ(StandsInTheWay(one.at, kRadius, kZero, person), one.inTheWay) << one.at.x << ", " << one.at.z;
    }
}

}  // namespace
}  // namespace wt

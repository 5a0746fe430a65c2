/*
 * Places virtual cameras along the x axis and reads from the director's own position which of them
 * is shown, or how far a blend has come. Cameras compete by priority within a channel, and a later
 * one wins a tie. The director moves only as the runtime runs, so each check first lets time pass.
 */
#include <gtest/gtest.h>

#include "engine/anim/camera/camera_director.h"
#include "engine/core/run/runtime.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

class VirtualCameraTest : public testing::Test {
protected:
    VirtualCamera& AddCamera(float x) { return rig.AddChild<VirtualCamera>("Shot", {x, 0, 0}); }
    float ShownXAfter(float seconds) {
        runtime.Run(seconds);
        return director.Owner().Position().x;
    }

    Runtime runtime;
    Object& rig = Object::Create("Rig");
    CameraDirector& director = rig.AddChild<CameraDirector>("Camera");
};

TEST_F(VirtualCameraTest, BlendsFromWhereTheViewIsAndHoldsWithoutACamera) {
    director.blendStyle = BlendStyle::Linear;
    director.blendSeconds = 1;
    VirtualCamera& first = AddCamera(10);
    EXPECT_EQ(ShownXAfter(0.1f), 10);

    VirtualCamera& second = AddCamera(20);
    // Halfway from 10 to 20 is 15. Switching the second camera off starts a new blend from that
    // point, so half a second later the view is at 12.5, and it stays there once no camera is
    // left.
    EXPECT_NEAR(ShownXAfter(0.5f), 15, 0.01f);
    second.SetActive(false);
    EXPECT_NEAR(ShownXAfter(0.5f), 12.5f, 0.01f);
    first.SetActive(false);
    EXPECT_NEAR(ShownXAfter(1), 12.5f, 0.01f);

    director.blendStyle = BlendStyle::Cut;
    second.SetActive(true);
    EXPECT_EQ(ShownXAfter(0.02f), 20);
}

TEST_F(VirtualCameraTest, ShowsTheHighestPriorityOfItsOwnChannel) {
    AddCamera(1).priority = 5;
    AddCamera(2);
    VirtualCamera& foreign = AddCamera(3);
    foreign.priority = 9;
    foreign.channel = 1;
    EXPECT_EQ(ShownXAfter(0.1f), 1);
}

TEST_F(VirtualCameraTest, TrailsItsTargetAndShakesOnlyTheView) {
    Object& player = rig.AddChild("Player", {4, 0, 0});
    VirtualCamera& camera = AddCamera(0);
    camera.follow = camera.lookAt = player;
    camera.followOffset = {0, 3, -3};
    camera.followDamping = 0.5f;
    // The first view is taken at the target without damping. An offset of 3 up and 3 back makes
    // the camera look down at 45 degrees.
    EXPECT_EQ(ShownXAfter(0.02f), 4);
    EXPECT_NEAR(director.Owner().EulerAngles().x, 45, 0.1f);

    player.Translate({4, 0, 0});
    EXPECT_LT(ShownXAfter(0.1f), 7);
    EXPECT_NEAR(ShownXAfter(3), 8, 0.001f);

    camera.noise.amplitudeGain = 20;
    runtime.Step();
    // Noise is added to the shown view only, so the camera's own position stays usable for
    // following.
    EXPECT_GT(glm::distance(director.Owner().Position(), camera.Owner().Position()), 0.01f);
    EXPECT_NEAR(camera.Owner().Position().x, 8, 0.001f);
}

}  // namespace
}  // namespace wt

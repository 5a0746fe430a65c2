#include "engine/anim/model/clip_pictures.h"

#include <gtest/gtest.h>

#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"
#include "engine/render/geometry/primitives.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

bool RowIsClear(const Bitmap& picture, int row) {
    for (int x = 0; x < picture.Size().x; ++x) {
        if (picture.At(x, row).a > 0) return false;
    }
    return true;
}

bool ShowsAnything(const Bitmap& picture) {
    for (int y = 0; y < picture.Size().y; ++y) {
        if (!RowIsClear(picture, y)) return true;
    }
    return false;
}

/// A ball on a joint "body" that a clip "leap" lifts six of its radii at its middle, and that a clip "rest" leaves be.
ModelInstance& Leaper(ObjectArg parent = nullptr) {
    Mesh ball = Primitives::Sphere(1);
    for (Vertex& vertex : ball.vertices) vertex.joint = 1;
    Model model{.mesh = Share(std::move(ball)), .joints = {{"root"}, {"body", 0, {0, 1, 0}}}};
    model.bounds = {{-1, 0, -1}, {1, 2, 1}};
    Rig rig;
    rig.Add({"leap", 1, false, {{"body", Channel::Y, {{0, 0}, {0.5f, 6}, {1, 0}}}}});
    rig.Add({"rest", 1, false, {}});
    Object& object = Object::Create("Leaper");
    if (parent.Get()) object.SetParent(parent.Get());
    ModelInstance& instance = Models::AddTo(object, std::make_shared<const Model>(model));
    instance.animator->SetRig(std::make_shared<const Rig>(std::move(rig)));
    return instance;
}

/// The first row from the top in which something shows.
int TopRow(const Bitmap& picture) {
    int row = 0;
    while (row < picture.Size().y && RowIsClear(picture, row)) ++row;
    return row;
}

TEST(ClipPictures, ALeapFarAboveTheRestPoseStaysWholeInEveryFrame) {
    Runtime runtime;
    ModelInstance& instance = Leaper();

    const std::vector<Bitmap> frames = PhotographClip(instance, "leap", 5, 32);

    ASSERT_EQ(frames.size(), 5u);
    for (const Bitmap& frame : frames) {
        EXPECT_TRUE(ShowsAnything(frame));
        EXPECT_TRUE(RowIsClear(frame, 0));
    }
}

TEST(ClipPictures, ACompanionPlaysItsOwnStateInStepAndStaysInTheFrame) {
    // A rider at rest on a mount that leaps: the mount's leap shows, and frames the pictures.
    Runtime runtime;
    ModelInstance& rider = Leaper();
    ModelInstance& mount = Leaper(rider.Owner());
    const ClipCompanion companions[] = {{&mount, "leap"}};

    const std::vector<Bitmap> frames = PhotographClip(rider, "rest", 5, 32, companions);

    ASSERT_EQ(frames.size(), 5u);
    for (const Bitmap& frame : frames) EXPECT_TRUE(RowIsClear(frame, 0));
    EXPECT_LT(TopRow(frames[2]), TopRow(frames[0]) - 8) << "the mount leaps in the middle of the clip";
    EXPECT_EQ(TopRow(frames[4]), TopRow(frames[0]));
}

}  // namespace
}  // namespace wt

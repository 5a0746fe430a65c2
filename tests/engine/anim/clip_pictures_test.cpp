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

TEST(ClipPictures, ALeapFarAboveTheRestPoseStaysWholeInEveryFrame) {
    Runtime runtime;
    Mesh ball = Primitives::Sphere(1);
    for (Vertex& vertex : ball.vertices) vertex.joint = 1;
    Model model{.mesh = Share(std::move(ball)), .joints = {{"root"}, {"body", 0, {0, 1, 0}}}};
    model.bounds = {{-1, 0, -1}, {1, 2, 1}};
    Rig rig;
    rig.Add({"leap", 1, false, {{"body", Channel::Y, {{0, 0}, {0.5f, 6}, {1, 0}}}}});
    ModelInstance& instance = Models::AddTo(Object::Create("Leaper"), std::make_shared<const Model>(model));
    instance.animator->SetRig(std::make_shared<const Rig>(std::move(rig)));

    const std::vector<Bitmap> frames = PhotographClip(instance, "leap", 5, 32);

    ASSERT_EQ(frames.size(), 5u);
    for (const Bitmap& frame : frames) {
        EXPECT_TRUE(ShowsAnything(frame));
        EXPECT_TRUE(RowIsClear(frame, 0));
    }
}

}  // namespace
}  // namespace wt

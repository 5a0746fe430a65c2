#include <gtest/gtest.h>

#include "engine/anim/camera/camera_director.h"
#include "engine/anim/camera/virtual_camera.h"
#include "engine/engine.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/camera/cut_figure_hider.h"
#include "game/world/camera/room_framing.h"

namespace wt {
namespace {

struct CameraRig : testing::Test {
    /// The names of the rig's cameras that are on, in the order of the rig's children.
    std::string Active() const {
        std::string names;
        for (int i = 0; i < rig.Owner().ChildCount(); ++i) {
            const Object& child = rig.Owner().Child(i);
            if (child.TryGet<VirtualCamera>() && child.IsActive()) names += (names.empty() ? "" : " ") + child.name;
        }
        return names;
    }

    Runtime runtime;
    CameraController& rig = CameraController::Build(Object::Create("World"));
};

TEST_F(CameraRig, EverySwitchLeavesOnlyTheCamerasItNames) {
    rig.SetBasicCamera(0);
    EXPECT_EQ(Active(), "Outdoors");
    rig.SetMissionGymCamera(1.5f);
    EXPECT_EQ(Active(), "Gym1");
    EXPECT_EQ(rig.cameraMain->blendSeconds, 1.5f);
    rig.SetInHouseCamera(0);
    EXPECT_EQ(Active(), "Indoors");

    rig.SetMissionCameras({rig.tutPvpCamera});
    EXPECT_EQ(Active(), "Indoors PvP") << "the follow camera stays";
    rig.SetCameras({rig.diggingCam, rig.tutBikeCamera});
    EXPECT_EQ(Active(), "Digging Bike");
    rig.TurnOffCamera();
    EXPECT_EQ(Active(), "");

    rig.SetRunningCamera({0, 0, 1}, 0);
    EXPECT_EQ(Active(), "Running");
    EXPECT_EQ(rig.runningCam->followOffset.x, 0);
    EXPECT_EQ(rig.runningCam->followOffset.z, -3.5f);
}

TEST_F(CameraRig, ACameraTheRigLacksIsSkipped) {
    rig.SetBasicCamera(0);
    rig.tutMinigameCamera = nullptr;
    rig.SetMissionMinigameCamera(0);
    EXPECT_EQ(Active(), "");
    CameraController::SetActiveSafe(nullptr, true);
    rig.SetCameras({nullptr, rig.tutGym2Camera});
    EXPECT_EQ(Active(), "Gym2");
}

TEST(RoomAim, StopsShortOfTheWallsButKeepsThePlayerInTheMiddle) {
    // A frame 5 wide (half 2.5), in which the player may stand 1.375 from the middle.
    const struct {
        float player, roomHalfWidth, aim;
    } kCases[] = {
        {0.5f, 5, 0.5f},      // in the middle of a wide room, at the player
        {3.5f, 5, 2.5f},      // near a wall of a wide room, where the frame's edge meets the wall
        {-3.5f, 5, -2.5f},    // and the other one
        {4.5f, 5, 3.125f},    // right beside it, as far as the player may be from the middle
        {2.5f, 3, 1.125f},    // and so beside a wall of a narrow room
        {1, 2, 0},            // a room narrower than the frame, centred
        {-1.5f, 2, -0.125f},  // unless the player would leave the middle
    };
    for (const auto& [player, roomHalfWidth, aim] : kCases)
        EXPECT_FLOAT_EQ(RoomAimX(player, roomHalfWidth, 2.5f), aim) << player << " in " << roomHalfWidth;
}

TEST(RoomAim, ShowsWhatIsAtHandBetweenTheColumnsButNeverTheYard) {
    // The same frame, with a gap between the columns from 1.6 left of its middle to 2 right of it.
    const RoomGap gap{-1.6f, 2};
    const struct {
        float player, wanted, roomHalfWidth, aim;
    } kCases[] = {
        {0, 0.5f, 3, 0.5f},      // where the group shows between the columns
        {1.5f, 2, 3, 1},         // short of a wall, where the gap's edge meets it
        {-1.5f, -2, 3, -1.4f},   // and the other wall, at the other edge
        {0, 2, 5, 1.375f},       // never so far that the player leaves the middle
        {0.5f, 1, 1.7f, -0.2f},  // a room narrower than the gap, centred in it
    };
    for (const auto& [player, wanted, roomHalfWidth, aim] : kCases)
        EXPECT_FLOAT_EQ(RoomAimAtHandX(player, wanted, roomHalfWidth, gap, 2.5f), aim)
            << wanted << " in " << roomHalfWidth;
}

TEST(RoomAim, SetsTheRoomInTheMiddleOfATallScreenButNeverUnderTheBars) {
    // A screen 1000 pixels high, clear between the bars from 200 to 900 up from its foot.
    const ScreenSpan clear{200, 900};
    const struct {
        ScreenSpan room;
        float follow, shift;
        const char* what;
    } kCases[] = {
        {{400, 800}, 0, 100, "a short room shown high, moved down to the middle"},
        {{150, 550}, 0, -150, "and one shown low, moved up"},
        {{300, 950}, 0, 100, "one as tall as the stretch, kept above the stick"},
        {{100, 740}, 0, -100, "and under the top bar"},
        {{0, 800}, 0, -100, "one taller than the stretch covers it"},
        {{-100, 1300}, 0, 0, "and otherwise follows the player"},
        {{-100, 1300}, 500, 400, "as far as it covers the stretch"},
    };
    for (const auto& [room, follow, shift, what] : kCases)
        EXPECT_FLOAT_EQ(RoomShiftDown(room, clear, 1000, follow), shift) << what;
}

// A figure shows whole or not at all: one that the screen's edge or a button cuts is left out, but a sliver of a
// box's corner under a button's round edge is not a cut, and one wholly off the screen needs no leaving out.
TEST(CutFigures, AreThoseThatTheEdgeOrAButtonCuts) {
    const Vec2 screen(540, 960);
    const std::vector<Area> buttons{{{16, 100}, {90, 174}}};
    struct Case {
        Area box;
        float margin;
        bool cut;
        const char* what;
    };
    const Case cases[] = {
        {{{200, 400}, {260, 520}}, 0, false, "in the middle"},
        {{{-20, 400}, {40, 520}}, 0, true, "across the left edge"},
        {{{200, 900}, {260, 1000}}, 0, true, "across the top"},
        {{{-90, 400}, {-10, 520}}, 0, false, "wholly off the screen"},
        {{{60, 120}, {140, 240}}, 0, true, "half under a button"},
        {{{86, 170}, {150, 260}}, 0, false, "a corner's sliver under a button"},
        {{{94, 150}, {114, 250}}, 0, false, "a hair clear of a button"},
        {{{94, 150}, {114, 250}}, 8, true, "clear of a button by less than the margin"},
        {{{}, {}}, 0, false, "drawing nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCutOnScreen(c.box, screen, buttons, c.margin), c.cut) << c.what;
}

}  // namespace
}  // namespace wt

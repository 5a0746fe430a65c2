/*
 * Builds the camera rig under a parent object: a main camera with its director, damped cameras
 * that follow a subject, fixed cameras that each look at one spot of a map, an intro camera, a
 * room aim point and a culling trigger. The virtual cameras share one helper, which creates them
 * switched off with the walking field of view; the follow and tour helpers then add offsets or a
 * pose. The rig itself stays off until everything is linked.
 */
#include "engine/anim/camera/camera_director.h"
#include "engine/physics/collider.h"
#include "engine/render/view/camera.h"
#include "game/minigames/digging/pit/pit_layout.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/camera/cut_figure_hider.h"
#include "game/world/camera/room_framing.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/movement/world_layers.h"

namespace wt {
namespace {

constexpr float kFieldOfView = walking_view::kFieldOfView;
constexpr float kRunningFieldOfView = 72;
constexpr float kFollowDamping = 0.3f;  // Seconds.
constexpr int kIntroPriority = 10;

const Vec3 kOutdoorOffset = walking_view::kOffset;
// As far back as outdoors but 0.4 units higher, so it looks down a little more steeply.
const Vec3 kIndoorOffset{0, 8.6f, -8};
const Vec3 kPitOffset{0, 9, -7.6f};         // Low enough to show the face of someone bent over a dig.
const Vec3 kRunningOffset{0, 4.6f, -3.5f};  // High, to see the player over the follower at their heels.
const Vec3 kTourOffset{0, 7, -9};
/// The player stands a little below the middle, to show more of the way ahead.
const Vec3 kWalkingAim = walking_view::kAim;
const Vec3 kRunningAim{0, 1.3f, 1.6f};
const Vec3 kCullingSize{16, 40, 26};

VirtualCamera& AddCamera(Object& rig, std::string name) {
    auto& camera = Object::CreateInactive(std::move(name), &rig).Add<VirtualCamera>();
    camera.fieldOfView = kFieldOfView;
    return camera;
}

VirtualCamera& AddFollowCamera(Object& rig, std::string name, Vec3 offset, Vec3 aim = kWalkingAim) {
    VirtualCamera& camera = AddCamera(rig, std::move(name));
    camera.followOffset = offset;
    camera.lookAtOffset = aim;
    camera.followDamping = camera.lookAtDamping = kFollowDamping;
    return camera;
}

// The camera stands at `subject + offset` and looks at a point 0.8 units above the subject. With
// the default offset it looks along (0, -6.2, 9). Scaling the offset changes the distance yet
// keeps that aim point. The pose is local to the rig.
VirtualCamera& AddTourCamera(Object& rig, std::string name, Vec3 subject, Vec3 offset = kTourOffset) {
    VirtualCamera& camera = AddCamera(rig, std::move(name));
    camera.Owner().SetLocalPose(subject + offset, LookRotation(kUp * 0.8f - offset), kOne);
    return camera;
}

void AddTourCameras(CameraController& cameras) {
    Object& rig = cameras.Owner();
    cameras.tutBikeCamera = AddTourCamera(rig, "Bike", MapViewPoint(0, "bike"));
    cameras.tutGymCamera = AddTourCamera(rig, "Gym1", MapViewPoint(0, "gym1"), kTourOffset * 1.25f);
    cameras.tutMonsterLegendCamera = AddTourCamera(rig, "Legend", MapViewPoint(0, "legend"), kTourOffset * 0.8f);
    cameras.tutMinigameCamera = AddTourCamera(rig, "Minigame", MapViewPoint(0, "village"));
    cameras.tutDiggingCamera = AddTourCamera(rig, "DiggingSite", MapViewPoint(1, "digging"));
    // The same spot and offset as the digging site, so both give the same view.
    cameras.tutMiningCamera = AddTourCamera(rig, "Mining", MapViewPoint(1, "digging"));
    cameras.tutGym2Camera = AddTourCamera(rig, "Gym2", MapViewPoint(1, "gym2"), kTourOffset * 1.25f);
    cameras.tutPvpCamera = AddTourCamera(rig, "PvP", MapViewPoint(1, "pvp"), kTourOffset * 1.25f);
    // Aimed between the bone block and the ladder, so that the player at the top of it stands clear of the bars.
    const Vec3 bone = dig::kPitCorner + dig::kBonePlace;
    // The mix takes 55% of the bone's place and 45% of the ladder's top; the offset comes to (0,
    // 10.8, -9.12).
    cameras.tutDiggingCamera2 =
        AddTourCamera(rig, "DiggingPit", glm::mix(bone, dig::kLadderTop, 0.45f), kPitOffset * 1.2f);
}

}  // namespace

CameraController& CameraController::Build(Object& parent) {
    world_layer::SetUpMatrix();
    Object& rig = Object::CreateInactive("CameraRig", &parent);
    auto& cameras = rig.Add<CameraController>();
    rig.Add<CutFigureHider>();

    auto& eye = rig.AddChild<Camera>("MainCamera", kOutdoorOffset);
    eye.fieldOfView = kFieldOfView;
    cameras.cameraMain = eye.Owner().Add<CameraDirector>();

    cameras.basicMovementCam = AddFollowCamera(rig, "Outdoors", kOutdoorOffset);
    cameras.inHouseCam = AddFollowCamera(rig, "Indoors", kIndoorOffset);
    // The zero aim looks straight at the followed point, not ahead of it as the default does.
    cameras.diggingCam = AddFollowCamera(rig, "Digging", kPitOffset, kZero);
    cameras.runningCam = AddFollowCamera(rig, "Running", kRunningOffset, kRunningAim);
    // Replaces the 42 degrees that the shared helper set.
    cameras.runningCam->fieldOfView = kRunningFieldOfView;
    AddTourCameras(cameras);

    // Shares the outdoor camera's offset and aim, so both settle on the same view of the same
    // subject.
    VirtualCamera& intro = AddFollowCamera(rig, "Intro", kOutdoorOffset);
    intro.priority = kIntroPriority;
    cameras.introGame = intro.Owner();

    cameras.roomAim = rig.AddChild<RoomFraming>("RoomAim").Owner();
    cameras.cullingVolume = rig.AddChild("Culling");
    cameras.cullingVolume->tag = kCullingTag;
    cameras.cullingVolume->layer = world_layer::kCulling;
    // Reaches 8 units to each side and, being centred 3 forward, from 10 behind to 16 ahead.
    cameras.cullingVolume->Add<BoxCollider>(kCullingSize, kForward * 3.0f).SetTrigger();

    // Comes last, so that the rig's components go live with their references already filled in.
    rig.SetActive(true);
    return cameras;
}

}  // namespace wt

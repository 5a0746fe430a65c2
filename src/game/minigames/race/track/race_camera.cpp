/*
 * Holds five virtual views and one director that moves the real camera between them. Each stage of
 * a race sets the blend style if it needs another, then switches views on and off. Build makes the
 * rig once, Init returns it to the intro view, and the targets are set from outside as racers
 * change.
 */
#include "game/minigames/race/track/race_camera.h"

#include "engine/anim/camera/camera_director.h"
#include "engine/render/view/camera.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/track/track_scenery.h"

namespace wt::race {
namespace {

// The director and its views must carry the same channel to work together.
constexpr int kRaceChannel = 2;
constexpr float kBlendSeconds = 1;
constexpr float kFieldOfView = 58;
/// Degrees that the view nods down at a wipeout: it may stop under the next gate's bar, which a tall screen would
/// show along its top.
constexpr float kWipeoutNod = 7;

VirtualCamera& AddView(Object& parent, std::string name, Vec3 followOffset, Vec3 lookAtOffset, float damping = 0) {
    // A view is made inactive so that it cannot take the camera before Init or a stage switches it
    // on.
    auto& view = Object::CreateInactive(std::move(name), &parent).Add<VirtualCamera>();
    view.channel = kRaceChannel;
    view.fieldOfView = kFieldOfView;
    view.followOffset = followOffset;
    view.lookAtOffset = lookAtOffset;
    view.followDamping = view.lookAtDamping = damping;
    return view;
}

}  // namespace

MonsterRaceCameraController& MonsterRaceCameraController::Instance() {
    return *MonsterRaceScene::Instance()->monsterRaceCameraController;
}

MonsterRaceCameraController& MonsterRaceCameraController::Build(Object& parent) {
    auto& self = parent.AddChild<MonsterRaceCameraController>("Cameras");
    Object& rig = self.Owner();
    auto& camera = rig.AddChild<Camera>("RaceCamera");
    camera.farClip = kViewDistance;
    camera.lighting = Lighting{.direction = Normalized(Vec3(-0.4f, -0.75f, 0.5f))};
    self.cmBrain = camera.Owner().Add<CameraDirector>();
    self.cmBrain->channel = kRaceChannel;
    self.cmBrain->blendSeconds = kBlendSeconds;

    self.cmIntro = AddView(rig, "IntroView", {3, 4.6f, 12.5f}, {0.2f, 1.2f, 0});
    self.cmIntro->follow = self.cmIntro->lookAt = rig;
    // The race view stands on the negative side of its target and the win view on the positive
    // side, so a win shows the racer from the other end. Only the race view is damped.
    self.cmGameplay = AddView(rig, "RaceView", {-1.4f, 4.9f, -11.4f}, {-2.5f, 1.5f, 3.5f}, 0.3f);
    self.cmWin = AddView(rig, "WinView", {0.8f, 2.4f, 8}, {-0.5f, 1.6f, 0});
    // With no offset this view sits exactly on the object it follows, so moving that object moves
    // the camera.
    self.cmOutro = AddView(rig, "PodiumView", kZero, kUp * 2.1f);
    self.cmWipeout = AddView(rig, "WipeoutView", kZero, kZero);
    return self;
}

void MonsterRaceCameraController::Init() {
    // A shake still running would write the gain again after the reset.
    _shakeTweener.Kill();
    cmGameplay->noise.amplitudeGain = 0;
    cmBrain->Owner().Get<Camera>().atmosphere =
        AtmosphereOf(MonsterRaceScene::Instance()->CurrentLevelRaceData().mapRaceType);
    // A restart from the middle of a race would otherwise fly back through the hills.
    cmBrain->blendStyle = BlendStyle::Cut;
    cmIntro->SetActive(true);
    for (const auto& view : {cmGameplay, cmWin, cmOutro, cmWipeout}) view->SetActive(false);
}

void MonsterRaceCameraController::StartGame() {
    cmBrain->blendStyle = BlendStyle::Linear;
    cmGameplay->SetActive(true);
    cmIntro->SetActive(false);
}

void MonsterRaceCameraController::OnSwitchMonster() {
    const auto setGain = [this](float gain) { cmGameplay->noise.amplitudeGain = gain; };
    setGain(miniShakeOffset);
    // A second switch within the 0.3 seconds replaces the old shake, so two tweens never drive the
    // gain together. Unscaled time keeps its length the same when the game's time is slowed.
    _shakeTweener.Kill();
    _shakeTweener = Tweens::Value(this, miniShakeOffset, 0.0f, miniShakeTime, setGain).Unscaled();
}

void MonsterRaceCameraController::WinGame() {
    cmBrain->blendStyle = BlendStyle::EaseInOut;
    cmGameplay->SetActive(false);
    cmWin->SetActive(true);
}

void MonsterRaceCameraController::LoseGame() {
    const Object& eye = cmBrain->Owner();
    // The view takes the pose the camera has at this moment, so the blend shows only the nod of 7
    // degrees. It has no target, so it stays there while the race view is off.
    cmWipeout->Owner().SetPosition(eye.Position());
    cmWipeout->Owner().SetRotation(AngleAxis(kWipeoutNod, eye.Right()) * eye.Rotation());
    cmWipeout->SetActive(true);
    cmGameplay->SetActive(false);
}

void MonsterRaceCameraController::ReviveGame() {
    cmGameplay->SetActive(true);
    cmWipeout->SetActive(false);
}

void MonsterRaceCameraController::OutroGame() {
    cmBrain->blendStyle = BlendStyle::Cut;
    cmWin->SetActive(false);
    cmOutro->SetActive(true);
}

void MonsterRaceCameraController::SetGameplayCameraTarget(Object& target) {
    // The win view is kept on the same racer, so it is already aimed when WinGame switches it on.
    for (const auto& view : {cmGameplay, cmWin}) view->follow = view->lookAt = target;
}

void MonsterRaceCameraController::SetOutroCamTarget(Object& target) {
    // Only the place is set here; the caller sets what the view looks at.
    cmOutro->follow = target;
}

}  // namespace wt::race

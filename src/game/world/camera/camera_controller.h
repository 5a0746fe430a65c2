#pragma once

#include <vector>

#include "engine/engine.h"

namespace wt {

class CameraDirector;
class VirtualCamera;

/// How the walking camera sees the player in a city: from `kOffset` behind and above them, aimed at `kAim` from their
/// feet, over `kFieldOfView` degrees, which widen by up to `kMostWidening` to frame someone at hand beside them.
namespace walking_view {
inline constexpr float kFieldOfView = 42;
inline constexpr float kMostWidening = 18;
inline const Vec3 kOffset{0, 8.2f, -8};
inline const Vec3 kAim{0, 0.4f, 0.5f};
}  // namespace walking_view

/// The world's camera rig. At most one of its virtual cameras is on; blend times are seconds.
class CameraController : public Component {
public:
    /// A new child of `parent` with the main camera, the virtual cameras and the culling volume.
    static CameraController& Build(Object& parent);

    Ref<CameraDirector> cameraMain;  ///< Beside the main `Camera`.
    Ref<Object> introGame;
    Ref<VirtualCamera> basicMovementCam, runningCam, inHouseCam, diggingCam;
    Ref<VirtualCamera> tutBikeCamera, tutGymCamera, tutMonsterLegendCamera, tutDiggingCamera, tutDiggingCamera2;
    Ref<VirtualCamera> tutMinigameCamera, tutMiningCamera, tutGym2Camera, tutPvpCamera;
    Ref<Object> cullingVolume;
    Ref<Object> roomAim;  ///< What the room camera follows in place of the player.

    void SetBasicCamera(float blendTime) { Follow(basicMovementCam, blendTime); }
    void SetInHouseCamera(float blendTime) { Follow(inHouseCam, blendTime); }
    void SetDiggingCam(float blendTime) { Follow(diggingCam, blendTime); }
    /// From behind a course that runs along `dir`.
    void SetRunningCamera(Vec3 dir, float blendTime);

    void SetMissionBikeCamera(float blendTime) { Show(tutBikeCamera, blendTime); }
    void SetMissionGymCamera(float blendTime) { Show(tutGymCamera, blendTime); }
    void SetMissionGym2Camera(float blendTime) { Show(tutGym2Camera, blendTime); }
    void SetMissionPvpCamera(float blendTime) { Show(tutPvpCamera, blendTime); }
    void SetMonsterLegendCamera(float blendTime) { Show(tutMonsterLegendCamera, blendTime); }
    void SetMissionMonsterCamera(float blendTime) { Show(tutMonsterLegendCamera, blendTime); }
    void SetMissionTutDiggingCamera(float blendTime) { Show(tutDiggingCamera, blendTime); }
    void SetMissionTutDiggingCamera2(float blendTime) { Show(tutDiggingCamera2, blendTime); }
    void SetMissionMinigameCamera(float blendTime) { Show(tutMinigameCamera, blendTime); }
    void SetMissionMiningCamera(float blendTime) { Show(tutMiningCamera, blendTime); }

    /// Every follow and tutorial camera off but those listed.
    void SetCameras(const std::vector<Ref<VirtualCamera>>& cameras);
    /// Every tutorial camera off but those listed; the follow cameras stay as they are.
    void SetMissionCameras(const std::vector<Ref<VirtualCamera>>& cameras);
    /// Does nothing for a camera the rig lacks.
    static void SetActiveSafe(const Ref<VirtualCamera>& camera, bool active);

    /// For a mode that has cameras of its own.
    void TurnOffCamera();
    /// Flies over the first city and down to the player.
    void SetIntroCamera();
    void FollowPlayer(const Ref<VirtualCamera>& camera);
    /// How many times as wide as the gap between the home screen's button columns the walking camera can still take
    /// in, as it widens its view for those at hand; no limit in a room.
    float MostFillAtHand() const;

private:
    void LateUpdate() override;

    void Follow(const Ref<VirtualCamera>& camera, float blendTime);
    void Show(const Ref<VirtualCamera>& camera, float blendTime);
    std::vector<Ref<VirtualCamera>> FollowCameras() const;
    std::vector<Ref<VirtualCamera>> TutorialCameras() const;
    void WidenForHook(bool aiming);
    void FrameAtHand(Vec3 player);
    /// Moves the walking camera toward where the player walks, as the joystick's `input` says.
    void LeadTheWay(Vec3 input);

    Vec3 lastPlayerPosition_{0};
    float widening_ = 0;     // Degrees added to the walking camera's view.
    float aside_ = 0;        // Units the walking camera has moved along x, toward whoever stands at hand.
    float forward_ = 0;      // The same along z.
    float lead_ = 0;         // Units the walking camera has moved along z, toward where the player walks.
    float framing_ = 0;      // Degrees added to the walking camera's view, to take them in as well.
    float roomFraming_ = 0;  // The same for the room camera.
};

}  // namespace wt

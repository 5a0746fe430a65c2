#pragma once

#include "engine/engine.h"

namespace wt {

class VirtualCamera;

/// The points of view of a battle, one of them live at a time.
class BattleCameraController : public Component {
public:
    /// Flies in over the arena while the battle opens, over whichever camera is live, and then hides itself.
    Ref<Object> camIntro;
    Ref<VirtualCamera> gameplayCamera;
    Ref<VirtualCamera> skillPlayerCamera;
    Ref<VirtualCamera> throwBallCamera;
    Ref<VirtualCamera> skillSpecialCamera;
    Ref<VirtualCamera> endgameCamera;
    Ref<VirtualCamera> badgeCamera;
    Ref<VirtualCamera> megaCamera;
    Ref<VirtualCamera> catchCamera;
    Ref<VirtualCamera> ballZoomingCamera;  ///< Has an animator, which creeps up on the ball.
    Ref<VirtualCamera> camPickupMonsterTower;
    Ref<VirtualCamera> camGameplayTower;

    void SetGameplayCamera(float blendSeconds) { BlendTo(gameplayCamera, blendSeconds); }
    void SetSkillPlayerCamera() { BlendTo(skillPlayerCamera, 0.3f); }
    void SetThrowBallCamera() { BlendTo(throwBallCamera, 0); }
    void SetSkillSpecialCamera() { BlendTo(skillSpecialCamera, 0.3f); }
    /// `callback` runs half a second after the blend has ended.
    void SetEndgameCamera(Action callback);
    void SetBadgeCamera() { SetCamera(badgeCamera); }
    void SetMegaCamera() { BlendTo(megaCamera, 2); }
    void SetCatchCamera() { BlendTo(catchCamera, 2); }
    void SetBallZoomCamera(bool zooming);
    void SetPickupTowerCamera() { BlendTo(camPickupMonsterTower, 0); }
    void SetTowerCamera() { BlendTo(camGameplayTower, 0.4f); }

    /// Shakes the three fighting cameras, as fast as it is strong, dying away over `seconds`.
    void Shake(float frequency, float seconds);

private:
    void OnDisable() override;
    void BlendTo(const Ref<VirtualCamera>& camera, float seconds);
    void SetCamera(const Ref<VirtualCamera>& live);
    void SetAmplitude(float gain);

    Tween shake_;
};

}  // namespace wt

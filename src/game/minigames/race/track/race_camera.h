#pragma once

#include "engine/engine.h"

namespace wt {
class CameraDirector;
class VirtualCamera;
}  // namespace wt

namespace wt::race {

/// The views of a race.
class MonsterRaceCameraController : public Component {
public:
    float miniShakeOffset = 12;  ///< The noise gain just after a switch.
    float miniShakeTime = 0.3f;
    Ref<CameraDirector> cmBrain;
    Ref<VirtualCamera> cmIntro, cmGameplay, cmWin, cmOutro;
    /// Where the race's view stood at a wipeout, nodding down at the fall.
    Ref<VirtualCamera> cmWipeout;

    static MonsterRaceCameraController& Instance();
    static MonsterRaceCameraController& Build(Object& parent);

    void Init();
    void StartGame();
    void OnSwitchMonster();
    void WinGame();
    void LoseGame();
    void ReviveGame();
    void OutroGame();
    void SetGameplayCameraTarget(Object& target);
    void SetOutroCamTarget(Object& target);

private:
    Tween _shakeTweener;
};

}  // namespace wt::race

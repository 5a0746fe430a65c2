#pragma once

#include <optional>

#include "game/minigames/race/race_rules.h"
#include "game/minigames/race/racer.h"

namespace wt::race {

/// The three lanes. Each holds one racer of every kind on the track, of which one is out at a time.
class MonstersRacingController : public Component {
public:
    static constexpr int kPlayer = 0;  ///< The opponents are lanes 1 and 2.

    Ref<Object> playerIndicatorPosition;
    bool IsPlaying = false;
    Places places{};

    static MonstersRacingController& Instance();

    void Init(const std::vector<int>& monsterRaces, float startZ, float finishZ, Vec2 aiSwitchInterval);
    void StartGame();
    void PauseGame();
    void ResumeGame() { StartGame(); }
    void LoseGame();
    void WinGame() { IsPlaying = false; }
    void RevivePlayer();
    /// Gives every lane a place.
    void OutroGame();
    void SwitchPlayerMonster(int index);

    BaseMonsterRaceController& CurrentMonster(int lane) const;
    int CurrentPlayerMonsterIndex() const { return _lanes[kPlayer].current; }
    int PlayerPlace() const { return places[kPlayer]; }

private:
    struct Lane {
        std::vector<Ref<BaseMonsterRaceController>> racers;
        int current = -1;
        float switchSeconds = 3;  ///< How long an opponent takes to change racer.
    };
    struct Checkpoint {
        Vec3 position{0};
        MoveableEnviromentType surface = MoveableEnviromentType::Ground;
        std::optional<RacerKind> kind{};
    };

    void FixedUpdate() override;

    void ClearMonster();
    RacerReports PlayerReports();
    RacerReports EnemyReports(int lane);
    void SwitchMonster(int lane, int index);
    void FollowPlayer();
    void ShowProgress(int lane);
    void OnPlayerSwitchEnviroment(bool isSaveCheckpoint, MoveableEnviromentType surface);
    void OnPlayerDeath(void (BaseMonsterRaceController::*die)());
    /// After its delay, an opponent changes to the last of its racers that suits.
    void WaitSwitch(int lane, const std::function<bool(const BaseMonsterRaceController&)>& suits);

    std::array<Lane, kLanes> _lanes;
    Checkpoint _checkpoint;
    float _startZ = 0;
    float _finishZ = 0;
};

}  // namespace wt::race

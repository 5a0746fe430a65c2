#pragma once

#include "game/core/util/singleton.h"
#include "game/minigames/race/race_catalogue.h"

namespace wt::race {

class MonsterModuleController;
class MonsterRaceCameraController;
class MonsterRaceUIController;
class MonstersRacingController;
class RaceModuleController;

/// The race keeps nothing in the preferences: its progress is in the special-area record.
struct MonsterRacePlayerPrefs {};

/// The track and the racers on it.
class MonsterRaceGameplayController : public Component {
public:
    Ref<RaceModuleController> raceModuleController;
    Ref<MonsterModuleController> monsterModuleController;
    Ref<MonstersRacingController> monsterRaceController;

    void Init(const LevelRaceData& level);
    void StartGame();
    void PauseGame();
    void ResumeGame();
    void ReviveGame();
    void LoseGame();
    void WinGame();
    void OutroGame();
};

/// Steps a race through its intro, its running, a win or a loss, and the award ceremony.
class MonsterRaceScene : public SceneSingleton<MonsterRaceScene> {
public:
    Ref<MonsterRaceGameplayController> monsterRaceGameplayController;
    Ref<MonsterRaceCameraController> monsterRaceCameraController;
    Ref<MonsterRaceUIController> monsterRaceUIController;
    std::vector<RaceMonsterUnlockData> raceMonsterDatas;  ///< By track.

    /// Fills the scene.
    static void Build(Object& root);
    /// The number of tracks in the world that the player is in.
    static int TrackCount();
    /// The index of that world's next track.
    static int Level();

    /// Builds the next track from nothing, and shows its intro.
    void Init();
    void StartGame();
    void PauseGame();
    void ReviveGame();
    void LoseGame();
    void WinGame();
    void OutroGame();
    void RestartRace();

    /// Whether the race that has ended was won.
    bool IsWon() const { return _isWin; }
    const LevelRaceData& CurrentLevelRaceData() const { return _currentLevelRaceData; }
    const ModuleRaceDataSO& CurrentModuleRaceDataSO() const;
    const RaceMonsterUnlockData& CurrentRaceMonsterUnlockData() const { return raceMonsterDatas.at(Level()); }

private:
    LevelRaceData _currentLevelRaceData;
    bool _isWin = false;
};

}  // namespace wt::race

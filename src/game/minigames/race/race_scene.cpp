/*
 * Runs the race scene by passing each stage of a race on to the racers and track, the camera and
 * the UI, along with music and analytics. Build creates and links the parts once; Init then loads
 * the next track of the current world and sets them all up. Progress is kept in the record that
 * the race area published, so that record must be set before Init or any stage that asks for the
 * level. A win moves the record on, and RestartRace goes through Init again.
 */
#include "game/minigames/race/race_scene.h"

#include "game/core/data/achievement_handler.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/minigames/race/racing_controller.h"
#include "game/minigames/race/screens/race_ui_controller.h"
#include "game/minigames/race/track/race_camera.h"
#include "game/minigames/race/track/track_modules.h"
#include "game/minigames/race/track/track_templates.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace wt::race {
namespace {

constexpr float kMusicFadeSeconds = 2;
constexpr float kRacingVolume = 1;
constexpr float kWaitingVolume = 0.5f;
constexpr float kResultVolume = 0.25f;

void FadeMusicTo(float volume) {
    AudioManager::Instance()->TweeningBGMusicVolumn(volume, kMusicFadeSeconds);
}

MonsterRaceDataRuntime& Record() {
    // The pointer is set only while the player is at a race area, so a missing one is an error in
    // the flow and stops here rather than at a later null access.
    MonsterRaceDataRuntime* record = GameplayManager::Instance()->CurrentMonsterRaceRuntimeData;
    if (!record) throw std::logic_error("there is no race outside a race area");
    return *record;
}

MonsterRaceLevelDataSO WorldTracks() {
    return MonsterRaceLevelDataSO::Of(DataManager::InstanceTransformDataRuntime().currentWorldID);
}

}  // namespace

void MonsterRaceGameplayController::Init(const LevelRaceData& level) {
    // The track goes first, because the start and finish positions handed to the racers below are
    // read from it.
    raceModuleController->Init(level.moduleRaceDatas);
    monsterModuleController->ClearModule();
    monsterRaceController->Init(level.monsterRaces, raceModuleController->StartPos().z,
                                raceModuleController->FinishPos().z, level.aiSwitchTimeInterval);
}

void MonsterRaceGameplayController::StartGame() {
    monsterRaceController->StartGame();
}

void MonsterRaceGameplayController::PauseGame() {
    monsterRaceController->PauseGame();
}

void MonsterRaceGameplayController::ResumeGame() {
    monsterRaceController->ResumeGame();
}

void MonsterRaceGameplayController::ReviveGame() {
    monsterRaceController->RevivePlayer();
}

void MonsterRaceGameplayController::LoseGame() {
    monsterRaceController->LoseGame();
}

void MonsterRaceGameplayController::WinGame() {
    monsterRaceController->WinGame();
}

void MonsterRaceGameplayController::OutroGame() {
    monsterRaceController->OutroGame();
    raceModuleController->OutroGame();
}

void MonsterRaceScene::Build(Object& root) {
    auto& scene = root.AddChild<MonsterRaceScene>("MonsterRaceScene");
    auto& gameplay = root.AddChild<MonsterRaceGameplayController>("Gameplay");
    gameplay.raceModuleController = gameplay.Owner().AddChild<RaceModuleController>("Track");
    gameplay.monsterModuleController = gameplay.Owner().AddChild<MonsterModuleController>("Monsters");
    gameplay.monsterRaceController = gameplay.Owner().AddChild<MonstersRacingController>("Racers");
    // The marker is built last, since it is stored in the racers' controller, which has to exist
    // by then.
    gameplay.monsterRaceController->playerIndicatorPosition = BuildPlayerMarker(gameplay.Owner());
    scene.monsterRaceGameplayController = gameplay;
    scene.monsterRaceCameraController = MonsterRaceCameraController::Build(root);
    kit::Make<MonsterRaceUIController>()
        .Into(scene.monsterRaceUIController)
        .BuildIn(kit::MakeCanvas(root.AddChild("RaceCanvas")));
}

int MonsterRaceScene::TrackCount() {
    // Looks the files up afresh on each call, so the count follows the player's current world.
    return WorldTracks().Count();
}

int MonsterRaceScene::Level() {
    return Record().level;
}

const ModuleRaceDataSO& MonsterRaceScene::CurrentModuleRaceDataSO() const {
    // The reference points into the shared catalogue, which has an entry for each of the three
    // themes. It means the loaded track only after Init; before that the theme is the default,
    // Map1.
    return MapRaceDataSO::Get().moduleRaceDictionary.at(_currentLevelRaceData.mapRaceType);
}

void MonsterRaceScene::Init() {
    // Read once, so that the track, the unlock check and the UI all work from the same index.
    const int level = Level();
    _currentLevelRaceData = WorldTracks().Read(level);
    monsterRaceGameplayController->Init(_currentLevelRaceData);
    monsterRaceCameraController->Init();
    // Unlock data is listed by track and may be shorter than the list of tracks.
    // CurrentRaceMonsterUnlockData throws past its end, so with 3 entries, level 3 passes an empty
    // record instead.
    const bool hasUnlock = level < std::ssize(raceMonsterDatas);
    monsterRaceUIController->Init(level, _currentLevelRaceData.monsterRaces, hasUnlock,
                                  hasUnlock ? CurrentRaceMonsterUnlockData() : RaceMonsterUnlockData{});
    GameplayManager::RunWorld();
}

void MonsterRaceScene::StartGame() {
    FadeMusicTo(kRacingVolume);
    monsterRaceGameplayController->StartGame();
    monsterRaceCameraController->StartGame();
    monsterRaceUIController->StartGame();
    FirebaseManager::Instance()->Event_MonsterRaceStart(Level());
}

void MonsterRaceScene::PauseGame() {
    FadeMusicTo(kWaitingVolume);
    // Only the racers are told; the camera and the UI get no call here.
    monsterRaceGameplayController->PauseGame();
}

void MonsterRaceScene::ReviveGame() {
    FadeMusicTo(kWaitingVolume);
    monsterRaceGameplayController->ReviveGame();
    monsterRaceCameraController->ReviveGame();
    // Comes after the racers are revived, since it asks them which monster the player now has.
    monsterRaceUIController->RevieGame(MonstersRacingController::Instance().CurrentPlayerMonsterIndex());
    FirebaseManager::Instance()->Event_MonsterRaceRevive(Level());
}

void MonsterRaceScene::LoseGame() {
    FadeMusicTo(kResultVolume);
    monsterRaceGameplayController->LoseGame();
    monsterRaceCameraController->LoseGame();
    monsterRaceUIController->LoseGame();
    // Kept for the outro, which chooses its sound by it, and for IsWon.
    _isWin = false;
    FirebaseManager::Instance()->Event_MonsterRaceLose(Level());
}

void MonsterRaceScene::WinGame() {
    FadeMusicTo(kResultVolume);
    AudioManager::Instance()->PlayPositiveAudio();
    // Progress is saved at the win itself, before the ceremony. It wraps round: after the last of
    // 5 tracks, (4 + 1) % 5 gives 0. From here on Level() means the next track, not the one just
    // won.
    Record().level = (Level() + 1) % TrackCount();
    monsterRaceGameplayController->WinGame();
    monsterRaceCameraController->WinGame();
    monsterRaceUIController->WinGame();
    _isWin = true;
    AchievementHandler::OnPerformAchievementQuest(AchievementType::WinMonsterRace, 1);
    FirebaseManager::Instance()->Event_MonsterRaceWin(Level());
}

void MonsterRaceScene::OutroGame() {
    FadeMusicTo(kResultVolume);
    // Needs WinGame or LoseGame to have run for this race, because Init does not reset the flag.
    _isWin ? AudioManager::Instance()->PlaySoundWinMinigame() : AudioManager::Instance()->PlaySoundLoseMinigame();
    monsterRaceGameplayController->OutroGame();
    monsterRaceCameraController->OutroGame();
    monsterRaceUIController->OutroGame();
}

void MonsterRaceScene::RestartRace() {
    // After a win the record has already moved on, so Init builds the following track; after a
    // loss it builds the same one again.
    if (Level() < TrackCount()) return Init();
    SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RACE_COMPLETE);
}

}  // namespace wt::race

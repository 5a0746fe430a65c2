/*
 * Runs the lanes of a race: builds every listed kind of racer in each lane, keeps one of them out
 * and swaps it when asked. Racers answer through the reports they get in `Init`: the player's save
 * checkpoints and win or lose the race, while an opponent's pick a better racer and schedule the
 * change. `IsPlaying` gates the player's deaths and the regular progress display. `Init` has to
 * come before the calls that use `CurrentMonster`, because a cleared lane has no racer out.
 */
#include "game/minigames/race/racing_controller.h"

#include "game/core/time/timer.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/screens/race_hud.h"
#include "game/minigames/race/track/race_camera.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/world/movement/base_controller.h"

namespace wt::race {
namespace {

using Racer = BaseMonsterRaceController;
using Surface = MoveableEnviromentType;

constexpr int kEnemies[] = {1, 2};

}  // namespace

MonstersRacingController& MonstersRacingController::Instance() {
    return *MonsterRaceScene::Instance()->monsterRaceGameplayController->monsterRaceController;
}

// A cleared lane has -1 as its index, which `at` refuses by throwing, as it does an index past the
// end.
Racer& MonstersRacingController::CurrentMonster(int lane) const {
    return *_lanes.at(lane).racers.at(_lanes[lane].current);
}

void MonstersRacingController::Init(const std::vector<int>& monsterRaces, float startZ, float finishZ,
                                    Vec2 aiSwitchInterval) {
    IsPlaying = false;
    _startZ = startZ;
    _finishZ = finishZ;
    for (const int lane : kEnemies) _lanes[lane].switchSeconds = Random::Range(aiSwitchInterval.x, aiSwitchInterval.y);
    places = {};
    ClearMonster();
    for (int lane = 0; lane < kLanes; ++lane) {
        for (const int kind : monsterRaces) {
            Racer& racer = MapRaceDataSO::Get().monsterRaceList.at(kind).MonsterRacePrefab.Build(this);
            racer.Init(lane == kPlayer ? PlayerReports() : EnemyReports(lane));
            racer.Owner().SetPosition(kRight * MonsterRaceConstants::kLaneX[lane]);
            _lanes[lane].racers.emplace_back(racer);
        }
        _lanes[lane].current = 0;
        CurrentMonster(lane).SetActive(true);
    }
    // Only the position is given, so the surface falls back to ground and the kind to none. A
    // death before the first saved checkpoint thus revives the current racer at the start.
    _checkpoint = {CurrentMonster(kPlayer).Owner().Position()};
    FollowPlayer();
}

void MonstersRacingController::ClearMonster() {
    StopAllRoutines();
    // The marker hangs from the player's racer, so it is taken back before that racer is
    // destroyed.
    playerIndicatorPosition->SetParent(&Owner());
    for (Lane& lane : _lanes) {
        for (const Ref<Racer>& racer : std::exchange(lane.racers, {})) {
            racer->SetActive(false);
            Destroy(racer);
        }
        lane.current = -1;
    }
}

RacerReports MonstersRacingController::PlayerReports() {
    // The player gets no report for struggling on a surface or being stopped by an element, so
    // changing racer there is left to the player.
    return {.onDeathByEnviroment = [this](Surface, RacerKind) { OnPlayerDeath(&Racer::DoDeathByEnviromentMonster); },
            .onSwitchEnviroment = [this](bool save, Surface surface) { OnPlayerSwitchEnviroment(save, surface); },
            .onDeathByElemental = [this](const ElementalSO*) { OnPlayerDeath(&Racer::DoDeathByElementalMonster); },
            .onFinish =
                [this] {
                    if (RecordArrival(places, kPlayer)) MonsterRaceScene::Instance()->WinGame();
                }};
}

RacerReports MonstersRacingController::EnemyReports(int lane) {
    const auto struggling = [this, lane](Surface surface, RacerKind kind) {
        // In the air the racer is held without moving or falling while the switch delay runs.
        if (surface == Surface::Air) {
            CurrentMonster(lane).TempPauseMonster();
            CurrentMonster(lane).controller->SetUseGravity(false);
        }
        WaitSwitch(lane, [kind](const Racer& racer) { return racer.Kind() == kind; });
    };
    const auto blocked = [this, lane](const ElementalSO* element) {
        WaitSwitch(lane, [element](const Racer& racer) { return racer.elementalSO->IsDefeatElement(element); });
    };
    const auto beaten = [this, lane, blocked](const ElementalSO* element) {
        CurrentMonster(lane).TempPauseMonster();
        blocked(element);
    };
    return {.onUnMoveableEnviroment = struggling,
            .onDeathByElemental = beaten,
            .onStopByElemental = blocked,
            .onFinish = [this, lane] { RecordArrival(places, lane); }};
}

void MonstersRacingController::WaitSwitch(int lane, const std::function<bool(const Racer&)>& suits) {
    // Searches from the end, so when racers 0 and 2 both suit, 2 is taken. The choice is made now
    // and carried out after the delay; if none suits, nothing is scheduled.
    for (int index = static_cast<int>(_lanes[lane].racers.size()) - 1; index >= 0; --index) {
        if (!suits(*_lanes[lane].racers[index])) continue;
        Timer::Schedule(this, _lanes[lane].switchSeconds, [this, lane, index] { SwitchMonster(lane, index); });
        return;
    }
}

void MonstersRacingController::StartGame() {
    IsPlaying = true;
    for (int lane = 0; lane < kLanes; ++lane) CurrentMonster(lane).StartGame();
}

void MonstersRacingController::PauseGame() {
    LoseGame();
    CurrentMonster(kPlayer).SetPauseMonster(true);
}

void MonstersRacingController::LoseGame() {
    // With this cleared, a later death of the player is ignored and the progress points stop
    // moving.
    IsPlaying = false;
    for (const int lane : kEnemies) CurrentMonster(lane).SetPauseMonster(true);
}

void MonstersRacingController::SwitchMonster(int lane, int index) {
    // Kept by reference, since `CurrentMonster` gives the new racer once the index changes, and
    // the old one still has to supply its surface, place and pause state.
    Racer& old = CurrentMonster(lane);
    old.DoFadeOut();
    // Before the hand-over, whose reports are about the new racer.
    _lanes[lane].current = index;
    CurrentMonster(lane).DoFadeIn();
    CurrentMonster(lane).OnSwitchMonster(old.CurrentMoveableSurface, old.Owner(), old.IsPauseMonster);
}

void MonstersRacingController::SwitchPlayerMonster(int index) {
    AudioManager::Instance()->PlaySoundSwitchMonster();
    SwitchMonster(kPlayer, index);
    FollowPlayer();
    MonsterRaceCameraController::Instance().OnSwitchMonster();
}

void MonstersRacingController::FollowPlayer() {
    const Racer& racer = CurrentMonster(kPlayer);
    playerIndicatorPosition->SetParent(racer.monsterIndicatorTransform.Get());
    playerIndicatorPosition->SetLocalPosition(kZero);
    MonsterRaceCameraController::Instance().SetGameplayCameraTarget(*racer.monsterCameraFollowTransform);
}

void MonstersRacingController::OnPlayerSwitchEnviroment(bool isSaveCheckpoint, Surface surface) {
    if (!isSaveCheckpoint) return;
    _checkpoint.position = CurrentMonster(kPlayer).Owner().Position();
    _checkpoint.surface = surface;
    // The cast needs both enums to give a surface and its kind the same number. Finish has no kind
    // of its own, so the earlier one is kept.
    if (surface != Surface::Finish) _checkpoint.kind = static_cast<RacerKind>(surface);
}

void MonstersRacingController::OnPlayerDeath(void (Racer::*die)()) {
    if (!IsPlaying) return;
    (CurrentMonster(kPlayer).*die)();
    AudioManager::Instance()->PlaySoundCollide();
    VibrationExtension::VibCollideObstacle();
    MonsterRaceScene::Instance()->LoseGame();
}

void MonstersRacingController::RevivePlayer() {
    const auto& racers = _lanes[kPlayer].racers;
    const auto suited =
        std::ranges::find_if(racers, [this](const Ref<Racer>& racer) { return racer->Kind() == _checkpoint.kind; });
    // The switch comes first because `SetRevive` acts on whichever racer is out. With no saved
    // kind nothing matches, and the current racer is revived.
    if (suited != racers.end()) SwitchPlayerMonster(static_cast<int>(suited - racers.begin()));
    CurrentMonster(kPlayer).SetRevive(_checkpoint.position, _checkpoint.surface);
    FollowPlayer();
    // `FixedUpdate` draws progress only during play, so the point is moved back to the checkpoint
    // here.
    ShowProgress(kPlayer);
}

void MonstersRacingController::OutroGame() {
    for (int lane = 0; lane < kLanes; ++lane) CurrentMonster(lane).SetActive(true);
    StopAllRoutines();
    places = FinalPlaces(places, CurrentMonster(1).Owner().Position().z, CurrentMonster(2).Owner().Position().z);
}

void MonstersRacingController::FixedUpdate() {
    for (int lane = 0; IsPlaying && lane < kLanes; ++lane) ShowProgress(lane);
}

void MonstersRacingController::ShowProgress(int lane) {
    const float z = CurrentMonster(lane).Owner().Position().z;
    // With a start of 0 and a finish of 200, a z of 50 gives 0.25.
    MonsterRaceGameplayPanel::Instance().raceProgress->UpdatePoint(lane, InverseLerp(_startZ, _finishZ, z));
}

}  // namespace wt::race

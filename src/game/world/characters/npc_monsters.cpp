/*
 * Picks which wild monster stands in the world, hides it after a win until a saved time has
 * passed, and leads a meeting with the player into battle. A recorded win raises the count that
 * chooses the next species and saves the return time; the code after the battle then builds the
 * new body and checks that time against the clock. One kind charges at its first meeting, the
 * other warns and waits. A fishing monster is the second kind with its trigger and return clock
 * left out.
 */
#include "game/world/characters/npc_monsters.h"

#include "engine/physics/collider.h"
#include "game/core/data/assets/mode_assets.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/time/timer.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/body/monster_template.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

constexpr float kWarningSeconds = 1.9f;
constexpr float kChargeSpeedFactor = 1.5f;

// The second and third wild monsters of the story.
constexpr int kSecondMonsterId = 4;
constexpr int kThirdMonsterId = 5;

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

/// While a menu or a popup holds the world still.
Routine UntilTheWorldRuns() {
    while (GameplayManager::Instance()->worldSpeed == 0) co_await NextFrame();
}

}  // namespace

void NpcMonster::Init(const NPCDataConfig& record) {
    NpcController::Init(record);
    monsterID = -1;
    // Comes after the base Init, because the check that it runs at once needs the body and the
    // trigger.
    WatchForReturn();
}

void NpcMonster::SpawnCharacterController() {
    // The full list is kept here because data.monsters is cut down to a single entry below; a
    // later spawn would otherwise find only the last one shown.
    if (_monstersCache.empty()) _monstersCache = data.monsters;
    if (_monstersCache.empty()) throw std::runtime_error(fmt::format("wild monster {} has no team", ID_NAME()));

    // The win count walks round the list: with three entries, 0, 1, 2 and 3 wins show entries 0,
    // 1, 2 and 0 again.
    const auto [species, level] = _monstersCache[static_cast<std::size_t>(WinCount()) % _monstersCache.size()];
    data.monsters = {{species, level}};
    data.name = DataManager::GetMonsterName(species, level);
    character = GetMonsterPrefab(species, DataManager::GetEvolutionLevel(species, level)).Build(this);
}

MonsterController& NpcMonster::Body() const {
    return static_cast<MonsterController&>(*character);
}

void NpcMonster::OnEnable() {
    // Without a body there is nothing to show or hide yet; Init starts the watch itself once it
    // has made one.
    if (character) WatchForReturn();
}

void NpcMonster::OnDisable() {
    NpcController::OnDisable();
    StopWatching();
}

void NpcMonster::WatchForReturn() {
    StopWatching();
    timeComplete = PatrolPathTimerData::LoadData(ID_NAME()).GetTimeComplete();
    // Listening starts before the immediate check below, since that check ends the listening when
    // the monster is already due. In the other order it would go on being called for nothing.
    if (IsActiveAndEnabled()) {
        clock_ = RealTimeCounter::Instance();
        clock_->AddEventCounterCallBack(this, &NpcMonster::OnMonsterAppearUpdate);
    }
    // Waiting for the first tick would let it attack during its absence.
    OnMonsterAppearUpdate(RealTimeCounter::Now());
}

void NpcMonster::StopWatching() {
    if (clock_) clock_->RemoveEventCounterCallBack(this, &NpcMonster::OnMonsterAppearUpdate);
    clock_ = nullptr;
}

void NpcMonster::OnMonsterAppearUpdate(DateTime now) {
    // Coming back under a player who is busy in a menu would drag them into a battle.
    if (!trigger->IsActive() && GameplayManager::Instance()->worldSpeed == 0) return;
    const bool present = now >= timeComplete;
    // The body needs both the time and the view, the trigger only the time. So the trigger's state
    // also tells OnViewChanged whether the monster is present.
    character->SetActive(present && _isNotCulling);
    trigger->SetActive(present);
    if (!present) return;
    TIMER() = 0;
    OnPresent();
    StopWatching();
}

void NpcMonster::OnViewChanged(bool inView) {
    _isNotCulling = inView;
    character->SetActive(inView && trigger->IsActive());
}

void NpcMonster::WriteWin() {
    FIGHTED() = true;
    ++FightCount();
    ++npcDataRuntime->winCount;
    // A fish counts its win like the others but saves no return time.
    if (!StaysAway()) return;
    TIMER() = patrolPath->disappearTime;
    // Saved under the same name that WatchForReturn loads: with a disappearTime of 60, it is due
    // 60 seconds from now.
    PatrolPathTimerData().SetTimeComplete(ID_NAME(), RealTimeCounter::Now().AddSeconds(TIMER()));
}

void NpcMonster::AfterBattle(bool isWin) {
    // Must come first: it records a win not yet written, and the spawn below reads the new win
    // count while GoAway reads the new return time.
    NpcController::AfterBattle(isWin);
    if (isWin) {
        character->SetActive(false);
        Destroy(character);
        SpawnCharacterController();
        PutBodyOnPath();
        moveState = MoveState::Path;
        GoAway();
    } else {
        FIGHTED() = true;
        // WriteWin counts the fights that are won, this line those that are lost, so neither is
        // counted twice.
        ++FightCount();
        Freeze(character, false);
        // FIGHTED has just been set, so a following monster takes its endRadius from here on.
        OnPresent();
    }
    EndInteractive();
}

void NpcMonster::GoAway() {
    WatchForReturn();
}

void NpcMonsterFollow::Init(const NPCDataConfig& record) {
    beginRadius = record.beginRadius;
    endRadius = record.endRadius;
    trigger->SetCenter(record.center);
    NpcMonster::Init(record);
}

void NpcMonsterFollow::OnPresent() {
    trigger->SetRadius(FIGHTED() ? endRadius : beginRadius);
}

bool NpcMonsterFollow::OnPlayerEnter(PlayerController& visitor, Collider& /*other*/) {
    player = visitor;
    StartInteractive();
    Freeze(player);
    Freeze(character);
    Body().ShowWarningSign();
    if (FIGHTED()) {
        SoundAlarm();
        PlayChallengeMusic();
        Timer::Schedule(this, kWarningSeconds, [this] { Attack(); });
    } else {
        VibrationExtension::VibNotifyFight();
        Timer::Schedule(this, 1, [this] {
            // Replaces the zero speed set by Freeze, so the body can move again, at one and a half
            // times its pace. ToTargetDone follows once it is within arm's length.
            character->_bonusSpeed = kChargeSpeedFactor;
            SetMoveState(MoveState::Target, player);
        });
    }
    return true;
}

void NpcMonsterFollow::ToTargetDone() {
    Freeze(character);
    Timer::Schedule(this, 0.25f, [this] {
        Attack();
        ReportOnce(Flags().Monsters_1_start, "Monsters_1_start");
    });
}

void NpcMonsterFollow::Attack() {
    Body().HideWarningSign();
    StartBattle(BattleMode::Monster, !Flags().tutCatch);
}

void NpcMonsterFollow::GoAway() {
    // The trigger is switched off before the player is let go. A hidden trigger raises no leave,
    // so the release has to be made here.
    NpcMonster::GoAway();
    ReleasePlayer();
}

bool NpcMonsterNormal::OnPlayerEnter(PlayerController& visitor, Collider& /*other*/) {
    player = visitor;
    StandBeside(visitor);
    Body().ShowDelayWarning([this] { StartRoutine(StartBattleWithDelay()); });
    return true;
}

Routine NpcMonsterNormal::StartBattleWithDelay() {
    // A menu that is open, or was opened during the warning, is not torn away: a gift box under a battle could
    // never close.
    co_await UntilTheWorldRuns();
    // The player may have walked out during the wait, which clears this reference and calls the
    // battle off.
    if (!player) co_return;
    StartInteractive();
    Freeze(player);
    SoundAlarm();
    // With the short pause below, the battle comes at least 2 seconds after the alarm.
    co_await Seconds(kWarningSeconds);
    Body().HideDelayWarning();
    co_await Seconds(0.1f);
    co_await UntilTheWorldRuns();
    if (!player) co_return;
    StartBattle(BattleMode::Monster, true);
    if (id == kSecondMonsterId) ReportOnce(Flags().Monsters_2_start, "Monsters_2_start");
    if (id == kThirdMonsterId) ReportOnce(Flags().Monsters_3_start, "Monsters_3_start");
}

void NpcMonsterNormal::OnPlayerExit() {
    // Dropped even for a visitor it never held, so that the body does not step aside and freeze
    // again after the release below.
    StopStandingBeside();
    if (!player) return;
    Body().HideDelayWarning();
    Freeze(character, false);
}

void NpcMonsterNormal::AfterBattle(bool isWin) {
    StopStandingBeside();
    if (id == kSecondMonsterId) ReportOnce(Flags().Monsters_2_finish, "Monsters_2_finish");
    if (id == kThirdMonsterId) ReportOnce(Flags().Monsters_3_finish, "Monsters_3_finish");
    NpcMonster::AfterBattle(isWin);
}

void NpcMonsterNormal::GoAway() {
    // Watching the clock could switch on the trigger that InitInFishingArea turned off.
    if (!isFish_) NpcMonster::GoAway();
}

bool NpcMonsterNormal::StaysAway() const {
    return !isFish_;
}

// Stands in for Init. The record and the data must be set before the spawn, which reads the win
// count and the monster list from them.
void NpcMonsterNormal::InitInFishingArea(const FishingAreaDataSO& spot, NPCDataRuntime& record) {
    isFish_ = true;
    SetEnabled(false);
    trigger->SetActive(false);
    cullingCollider->SetActive(false);
    world_ = GameplayManager::Instance()->worldMapController->CurrentWorldIndex;
    npcDataRuntime = &record;
    data = spot.enemyDataConfig;
    patrolPath->Init({.pathWaypointLocalPos = {kZero}, .waitTime = 0, .disappearTime = 0});
    SpawnCharacterController();
}

void NpcMonsterNormal::PullFromFishing(Vec3 start, Vec3 end) {
    Object& body = character->Owner();
    body.SetActive(true);
    character->SetCapsuleEnabled(false);
    body.SetPosition(start);
    body.SetRotation(LookRotation(Flat(end - start)));
    EffectManager::Instance()->SpawnWaterSplashEffect(start);
    // Listeners hear of it only when the jump ends; the data they get lists just the one monster
    // that was spawned.
    Tweens::Jump(body, end, 2, 1, 1.25f).OnComplete([this] { pulledOut.Emit(data); });
}

void NpcMonsterNormal::DropFromFishing() {
    // The body is hidden, not destroyed, so PullFromFishing can show it again.
    character->SetActive(false);
}

NpcMonsterNormal& BuildFishingMonster(Object& parent) {
    return Template<NpcMonsterNormal>(NpcController::Prefab(NPCType::MonsterNormal)).Instantiate(parent);
}

}  // namespace wt

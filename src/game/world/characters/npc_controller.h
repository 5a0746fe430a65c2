#pragma once

#include <string>

#include "engine/engine.h"
#include "game/core/data/records/world/world_data.h"
#include "game/monsters/battle/state/battle_mode.h"
#include "game/monsters/battle/state/battle_opponent.h"
#include "game/world/characters/walking/patrol_path.h"

namespace wt {

class BaseController;
class MonsterController;
class PlayerController;
class SphereCollider;

/// A person or wild monster that waits in the world. This root stays at its post; the body is a child that walks.
/// Only one character at a time may react to the player: see `GameplayManager::canBattle`.
class NpcController : public BattleOpponent {
public:
    using PatrolPathTimerData = wt::PatrolPathTimerData;
    enum class MoveState { Path, Target, Aside, None };

    /// The template of each kind.
    static const Template<NpcController>& Prefab(NPCType type);

    int id = -1;
    int monsterID = -1;  ///< The companion's species; -1 for none.
    bool surfing = false;
    GiftType giftType = GiftType::None;
    MissionType missionType = MissionType::None;
    EnemyDataConfig data;
    Ref<BaseController> character;
    Ref<MonsterController> monster;  ///< The companion.
    Ref<PatrolPath> patrolPath;
    Ref<SphereCollider> cullingCollider;
    Ref<SphereCollider> trigger;  ///< Goes where the body goes.
    MoveState moveState = MoveState::None;
    NPCDataRuntime* npcDataRuntime = nullptr;

    void InitInMap(const NPCDataConfig& record, MapDataRuntime& map);
    void InitInIndoor(const NPCDataConfig& record, IndoorDataRuntime& room, int world);

    std::string ID_NAME() const override;
    std::string EventFirebaseNameID() const override;
    std::string GetInteractEventName() const;

    bool& FIGHTED() const { return npcDataRuntime->fighted; }
    float& TIMER() const { return npcDataRuntime->timer; }
    bool& GiftClaimed() const { return npcDataRuntime->giftClaimed; }
    int& FightCount() const { return npcDataRuntime->fightCount; }
    int WinCount() const override { return npcDataRuntime->winCount; }
    GiftType UnclaimedGift() const override { return GiftClaimed() ? GiftType::None : giftType; }

    void RecordWin() final;
    /// Records a win that nothing recorded yet, and readies the record of the next battle.
    void AfterBattle(bool isWin) override;
    /// The player has pressed the talk button.
    virtual void OnTrigger(Collider& /*other*/) {}

    void SetMoveState(MoveState state, ObjectArg destination = nullptr, Action onMoveFrame = {});
    /// The companion's way to the body; zero once it is at its side.
    Vec3 GetMonsterInput() const;
    /// Squared.
    float RemainDistanceToCurrentPoint(const Object& from) const;

protected:
    virtual void Init(const NPCDataConfig& record);
    /// Makes `character`, and any companion.
    virtual void SpawnCharacterController() = 0;
    /// What a win writes into the records, once a battle: here the gift is claimed.
    virtual void WriteWin();
    virtual void ToTargetDone() {}
    virtual void ToPointDone() {}
    /// The player has come into a trigger while no other character has them. False leaves the others free to react.
    virtual bool OnPlayerEnter(PlayerController& visitor, Collider& other) = 0;
    /// The player is out of the trigger; `player` is still set if this character had them.
    virtual void OnPlayerExit() = 0;
    /// While true, the player's leaving frees neither them nor the other characters: a push goes on past the edge.
    virtual bool IsPushingPlayer() const { return false; }
    /// Whether meeting the player starts a battle that waits for them: such a character lets one who has not yet
    /// stepped since the game started stand where they are.
    virtual bool Challenges() const { return false; }
    /// Whether such a one, met by a player who has not yet stepped since the game started, meets them at their first
    /// step, by `MeetAtFirstStep`; otherwise only once they have left and come back.
    virtual bool ChallengesAtFirstStep() const { return true; }
    /// Meets the player inside the trigger at their first step since the game started.
    virtual void MeetAtFirstStep(Collider& other) { Meet(other); }
    /// Reacts to the player inside the trigger, unless another character has them.
    void Meet(Collider& other);
    virtual void OnViewChanged(bool inView) = 0;
    void Update() override;
    void OnDisable() override;

    void StartInteractive();
    void EndInteractive(bool showOffer = true);
    void StartBattle(BattleMode mode, bool mayRun);
    /// Takes the player for a scene that this character begins by itself; false while another character has them.
    bool HoldPlayer();
    /// Forgets the player, and frees the other characters.
    void ReleasePlayer();
    bool IsPlayerInside() const { return playerInside_; }
    void PutBodyOnPath();

    static void Freeze(const Ref<BaseController>& walker, bool frozen = true);
    /// Where the body stands in line with the player along the camera's view, hidden by them or hiding them, it walks
    /// to their side and stands there, frozen; otherwise it is frozen where it stands. Kept, it steps aside again as
    /// the player walks round into its line; otherwise it steps aside only now, and is left as free to walk, or as
    /// still, as it was.
    void StandBeside(PlayerController& visitor, bool kept = true);
    /// Where the body stands, or, while it steps aside, where it will.
    Vec3 RestingSpot() const;
    /// The body no longer steps aside for the player.
    void StopStandingBeside() { besides_ = nullptr; }
    /// The alert sound and a buzz.
    static void SoundAlarm();
    static void PlayChallengeMusic();
    /// Sends an analytics event unless its flag says that it has been sent.
    static void ReportOnce(bool& sent, std::string_view eventName);

    Ref<PlayerController> player;  ///< While this character has them.
    int world_ = 0;
    int room_ = -1;

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    Routine IEMeetAfterFirstStep(Ref<Collider> other);
    void InitIn(const NPCDataConfig& record, PlaceDataRuntime& place);
    void WalkPath();
    void WalkToTarget();
    void WalkAside();
    void ArriveAside();
    void KeepBeside();
    /// A person is met at arm's length; a point is reached.
    bool HasReachedTarget() const;
    void WalkTowards(Vec3 destination);
    void Stand();

    Ref<Object> target;
    bool targetIsPerson_ = false;
    Vec3 aside_{0};  // Where the body walks to stand beside the player.
    MoveState afterAside_ = MoveState::None;
    Ref<PlayerController> besides_;  // Whom the body keeps out of line with.
    bool keepsBeside_ = true;
    bool frozenBeforeAside_ = false;
    Action updateCallback;
    float mtime = 0;  // Seconds still to wait at this point of the path.
    bool catched = false;
    bool playerInside_ = false;
    bool waitsForStep_ = false;  // The player started the game inside the trigger, and has yet to step.
    bool winRecorded_ = false;   // In the battle under way.
};

}  // namespace wt

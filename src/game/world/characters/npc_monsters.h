#pragma once

#include "game/world/characters/npc_controller.h"

namespace wt {

class RealTimeCounter;
struct FishingAreaDataSO;

/// A wild monster. It shows the monsters of its list in turn: each win sends it away for a while, by the real clock,
/// and it comes back as the next.
class NpcMonster : public NpcController {
public:
    void AfterBattle(bool isWin) override;
    void OnMonsterAppearUpdate(DateTime now);

protected:
    void Init(const NPCDataConfig& record) override;
    void SpawnCharacterController() override;
    void OnViewChanged(bool inView) override;
    void OnPlayerExit() override {}
    /// Counts the fight and the win, and starts its absence.
    void WriteWin() override;
    /// Whether a win sends it away for a while.
    virtual bool StaysAway() const { return true; }
    /// It has just been beaten, and replaced by the next of its list.
    virtual void GoAway();
    /// It is there to be met.
    virtual void OnPresent() {}
    MonsterController& Body() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void WatchForReturn();
    void StopWatching();

    std::vector<EnemyDataConfig::Monster> _monstersCache;
    bool _isNotCulling = false;
    DateTime timeComplete;
    Ref<RealTimeCounter> clock_;  // While it listens.
};

/// Runs at the player the first time that they come near.
class NpcMonsterFollow : public NpcMonster {
public:
    float beginRadius = 2;
    float endRadius = 0.5f;  ///< Once it has been fought.

private:
    void Init(const NPCDataConfig& record) override;
    bool OnPlayerEnter(PlayerController& visitor, Collider& other) override;
    void ToTargetDone() override;
    void GoAway() override;
    void OnPresent() override;
    void Attack();
};

/// Waits on its path, and attacks a player who lingers. It is also what bites at a fishing spot.
class NpcMonsterNormal : public NpcMonster {
public:
    /// The hooked monster is out of the water.
    Signal<const EnemyDataConfig&> pulledOut;

    void AfterBattle(bool isWin) override;

    void InitInFishingArea(const FishingAreaDataSO& spot, NPCDataRuntime& record);
    void PullFromFishing(Vec3 start, Vec3 end);
    void DropFromFishing();

private:
    bool OnPlayerEnter(PlayerController& visitor, Collider& other) override;
    void OnPlayerExit() override;
    void GoAway() override;
    bool StaysAway() const override;
    Routine StartBattleWithDelay();

    bool isFish_ = false;
};

/// A new child of `parent`, ready for `InitInFishingArea`.
NpcMonsterNormal& BuildFishingMonster(Object& parent);

}  // namespace wt

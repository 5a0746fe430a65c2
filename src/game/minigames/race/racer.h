#pragma once

#include "engine/engine.h"
#include "game/minigames/race/race_level_data.h"

namespace wt {
class BaseController;
class ParticleSystem;
}  // namespace wt

namespace wt::race {

struct ElementalSO;

/// What the track's triggers tell a racer.
class IMonsterRace {
public:
    virtual void SetMoveableEnviroment(MoveableEnviromentType moveableEnviroment, bool isSaveCheckpoint) = 0;
    virtual void SetDeathEnviroment() = 0;
    virtual void InteractWithModuleMonster(const ElementalSO* elementSO, const Action& onDefeatElement) = 0;

protected:
    ~IMonsterRace() = default;
};

/// What a racer tells its lane. Any may be left out.
struct RacerReports {
    /// Both name the kind that would suit the surface.
    std::function<void(MoveableEnviromentType, RacerKind)> onDeathByEnviroment{}, onUnMoveableEnviroment{};
    std::function<void(bool isSaveCheckpoint, MoveableEnviromentType)> onSwitchEnviroment{};
    std::function<void(const ElementalSO*)> onDeathByElemental{};  ///< Null for a fall.
    std::function<void(const ElementalSO*)> onStopByElemental{};
    Action onFinish{};
};

/// One monster on the track. It never steers: its kind and the surface decide how it moves.
class BaseMonsterRaceController : public Component, public IMonsterRace {
public:
    float valueScale = 1;
    float timeFadeIn = 0.3f;
    const ElementalSO* elementalSO = nullptr;
    Ref<Object> monsterIndicatorTransform, monsterTransform, monsterCameraFollowTransform;
    Ref<Object> shadow, wake;
    Ref<BaseController> controller;
    Ref<ParticleSystem> smokeParticle;
    MoveableEnviromentType CurrentMoveableSurface = MoveableEnviromentType::Ground;
    bool IsPauseMonster = false;

    virtual RacerKind Kind() const = 0;
    virtual void Init(RacerReports reports);
    void StartGame() { SetPauseMonster(false); }
    void SetPauseMonster(bool pause);
    /// Stands still until the surface or the pause changes.
    void TempPauseMonster() { _moveDir = kZero; }
    /// Takes a lane over from the racer at `transform`.
    virtual void OnSwitchMonster(MoveableEnviromentType surface, const Object& transform, bool isPause);
    void SetRevive(Vec3 position, MoveableEnviromentType surface);
    void DoFadeIn();
    void DoFadeOut() { SetActive(false); }
    void DoDeathByEnviromentMonster();
    void DoDeathByElementalMonster();
    void SetAwardCenemory(const Object& transform);

    void SetMoveableEnviroment(MoveableEnviromentType moveableEnviroment, bool isSaveCheckpoint) final;
    void SetDeathEnviroment() final;
    void InteractWithModuleMonster(const ElementalSO* elementSO, const Action& onDefeatElement) override;

protected:
    void Update() override;

    // Unless a kind knows better, it waits at a wall, wades through water and drops through the air.
    virtual void SetMoveClimb();
    virtual void SetMoveOnGround();
    virtual void SetMoveInWater();
    virtual void SetMoveInAir();

    void Go(Vec3 direction, bool gravity, float bonusSpeed);
    /// Goes forward, and reports that another kind would do better here.
    void Struggle(bool gravity, float bonusSpeed);

    RacerReports _reports;
    Vec3 _moveDir{0};

private:
    void SetMoveFinish();
    void ReportUnMoveable();
};

/// A racer that drowns when it stays in the water.
class LandMonsterRaceController : public BaseMonsterRaceController {
protected:
    void SetMoveClimb() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;
    void SetMoveInAir() override;

    RoutineHandle _coDrowning;
};

class ClimbMonsterRaceController : public LandMonsterRaceController {
    RacerKind Kind() const override { return RacerKind::Climb; }
    void SetMoveClimb() override;
};

class WalkMonsterRaceController : public LandMonsterRaceController {
    RacerKind Kind() const override { return RacerKind::Walk; }
    void SetMoveOnGround() override;
};

class SwimMonsterRaceController : public BaseMonsterRaceController {
    RacerKind Kind() const override { return RacerKind::Swim; }
    void Init(RacerReports reports) override;
    void OnSwitchMonster(MoveableEnviromentType surface, const Object& transform, bool isPause) override;
    void SetMoveClimb() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;
    void SetMoveInAir() override;
    void Dive(bool under);

    Vec3 _localSwimPosition{0};
};

class FlyMonsterRaceController : public BaseMonsterRaceController {
    RacerKind Kind() const override { return RacerKind::Fly; }
    void Init(RacerReports reports) override;
    void Update() override;
    void SetMoveOnGround() override;
    void SetMoveInWater() override;
    void SetMoveInAir() override;

    float _saveFlyYPos = 0;  ///< Above this it stops rising.
};

}  // namespace wt::race

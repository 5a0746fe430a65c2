#pragma once

#include "engine/engine.h"
#include "game/minigames/race/race_level_data.h"

namespace wt {
class Camera;
class ParticleSystem;
}  // namespace wt

namespace wt::race {

struct ElementalSO;

/// Where a surface begins.
class MoveableEnviromentTrigger : public Component {
public:
    bool isSaveCheckpoint = false;
    MoveableEnviromentType moveableSurface = MoveableEnviromentType::Ground;

private:
    void OnTriggerEnter(Collider& other) override;
};

class DeathTrigger : public Component {
    void OnTriggerEnter(Collider& other) override;
};

/// A sign over the track, which the camera passes under: it fades away as it comes up to the top of the screen, so
/// that the screen's edge never cuts it with its words still showing. The next sign down the track waits behind it
/// and fades in as it fades out, and a sign that the camera has passed stays dark, also when the camera turns back
/// over the track at the finish. Its object has a group, whose alpha it sets.
class OverheadSign : public Component {
public:
    float halfHeight = 0;  ///< World units from its middle to its top edge.

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// From 0 to 1: how much it would show if it were the only sign.
    float ShareAlone(const Camera& camera) const;
};

/// A monster that bars one lane until a racer of the right element meets it.
class ModuleMonster : public Component {
public:
    const ElementalSO* elementSO = nullptr;
    Ref<Object> monsterAnimator;     ///< All that is seen of it.
    Ref<Collider> monsterCollider1;  ///< Meets racers.
    Ref<Collider> monsterCollider2;  ///< Holds them back.
    Ref<ParticleSystem> deathParticles;

    void Init(const ModuleMonsterData& data);
    void Death();

private:
    void OnTriggerEnter(Collider& other) override;
    void SetStanding(bool standing);
};

/// Holds the track monsters that belong to no module.
class MonsterModuleController : public Component {
public:
    void ClearModule() { Owner().DestroyChildren(); }
};

/// One stretch of a track.
class ModuleRace : public Component {
public:
    Ref<Object> finishTransform;  ///< Where the next one begins.
    std::vector<Ref<MoveableEnviromentTrigger>> moveableEnviromentTrigger;

    /// Stands at the exit of the one before, or else at the origin.
    virtual void Init(const Object* previousModule);
};

/// The last stretch. Its surface trigger 1 is the finish line.
class FinishModuleRace : public ModuleRace {
public:
    Ref<Object> cmPos1, cmPos2, cmPos3, cmFollow;
    Ref<Object> placeHolder;  ///< The podium.
    Ref<Object> firstPlacePos, secondPlacePos, thirdPlacePos;

    void Init(const Object* previousModule) override;
    void StartAwardCenemory();
};

/// Chains the modules of a track.
class RaceModuleController : public Component {
public:
    void Init(const std::vector<ModuleRaceData>& moduleRaceDatas);
    void ClearModule();
    void OutroGame() { FinishModule()->StartAwardCenemory(); }

    Vec3 StartPos() const { return _moduleRaceList.at(0)->Owner().Position(); }
    Vec3 FinishPos() const { return FinishModule()->moveableEnviromentTrigger.at(1)->Owner().Position(); }
    Ref<FinishModuleRace> FinishModule() const;

private:
    void Append(const Template<ModuleRace>& module);

    std::vector<Ref<ModuleRace>> _moduleRaceList;
};

}  // namespace wt::race

#pragma once

#include "engine/audio/audio_clip.h"
#include "game/monsters/battle/arena/battle_prop.h"

namespace wt {

class MonsterController;
class ParticleSystem;

/// Carries a special attack, a skill or a tower shot: it charges, is let go by the attacker's animation, deals the
/// damage and hands the turn back.
class BattleSpecialSkill : public BattleProp {
public:
    Ref<MonsterController> target;
    Ref<MonsterController> attacker;
    Ref<ParticleSystem> powerUpFx;  ///< Plays while it charges.
    AudioClip powerUpSound;

    virtual void ShowFx(Vec3 position, MonsterController& victim, float scale);
    virtual void FireFx(MonsterController& atker);
    /// After scaled seconds, sends the attacker back and returns to the pool.
    void Hide(float delay);
};

/// An attack whose damage comes in several hits.
class BattleVolleySkill : public BattleSpecialSkill {
public:
    float timeDamageDelay = 1;  ///< Seconds from the release to the first hit.
    float timeDamage = 1;       ///< Seconds between hits.
    int damageCount = 3;
    Ref<ParticleSystem> sprayFx;  ///< Plays from the release to the last hit.
    AudioClip spraySound;

protected:
    struct Shake {
        float strength;
        float seconds;
    };

    float ShareOfAttack() const;
    Shake Rumble() const;
    Routine IEHits(float damage, Shake shake);
};

/// Slashes along the ground.
class BattleCleaveSkill : public BattleVolleySkill {
public:
    void ShowFx(Vec3 position, MonsterController& victim, float scale) override;
    void FireFx(MonsterController& atker) override;
};

/// A stream from the attacker's mouth.
class BattleSpraySkill : public BattleVolleySkill {
public:
    void FireFx(MonsterController& atker) override;
};

/// A downpour on the target.
class BattleRainSkill : public BattleVolleySkill {
public:
    void FireFx(MonsterController& atker) override;
};

/// One shot that flies level and bursts.
class BattleMissilesSkill : public BattleSpecialSkill {
public:
    float speed = 2;  ///< Units a second.
    Ref<ParticleSystem> idleFx;
    Ref<ParticleSystem> explosionFx;
    AudioClip shotSound;
    AudioClip explosionSound;

    void ShowFx(Vec3 position, MonsterController& victim, float scale) override;
    void FireFx(MonsterController& atker) override;

private:
    void Explode();
};

}  // namespace wt

#pragma once

#include <deque>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace wt {

class BattleBall;
class WorldToastPanel;

/// Hands out the short-lived things of the world: particle effects, thrown balls, floating texts and sounds.
class EffectManager : public Component {
public:
    /// Empty until the manager has woken.
    static Ref<EffectManager> Instance() { return instance_; }
    /// A new child of `parent`, with all its effects.
    static EffectManager& Build(Object& parent);

    Template<> stepEffect;
    Template<> waterSplashEffect;
    Template<> waterRippleEffect;
    Template<> ballExplosionEffect;
    Template<> ballExplosionEffect1;  ///< A monster enters a tower fight.
    Template<> useSkillEffect;
    Template<> powEffect;
    Template<> hitEffect;
    Template<> deathEffect;
    Template<> smokeExplosion;
    Template<> feedEffect;
    Template<> collectEffect;
    Template<WorldToastPanel> toastPanel;
    Template<BattleBall> battleBallPrefab;
    std::deque<AudioSource> soundSources;  ///< As many as have ever played at once.
    std::vector<AudioClip> hitSounds;

    /// Shows an effect at a world position, and takes it back after scaled seconds.
    Object& SpawnEffect(const Template<>& effect, Vec3 position, float despawnDelay = kEffectSeconds);

    void SpawnStepEffect(Vec3 position) { SpawnEffect(stepEffect, position); }
    void SpawnWaterSplashEffect(Vec3 position) { SpawnEffect(waterSplashEffect, position); }
    void SpawnWaterRippleEffect(Vec3 position) { SpawnEffect(waterRippleEffect, position); }
    void SpawnBallExplosionEffect(Vec3 position) { SpawnEffect(ballExplosionEffect, position); }
    void SpawnBallExplosionEffect1(Vec3 position) { SpawnEffect(ballExplosionEffect1, position); }
    void SpawnUseSkillEffect(Vec3 position) { SpawnEffect(useSkillEffect, position); }
    void SpawnPowEffect(Vec3 position) { SpawnEffect(powEffect, position); }
    void SpawnHitEffect(Vec3 position) { SpawnEffect(hitEffect, position); }
    void SpawnDeathEffect(Vec3 position) { SpawnEffect(deathEffect, position); }
    void SpawnSmokeExplosion(Vec3 position) { SpawnEffect(smokeExplosion, position); }
    void SpawnCollectEffect(Vec3 position) { SpawnEffect(collectEffect, position); }
    /// Hearts on the canvas: `parent` is a widget.
    void SpawnFeedEfect(Vec3 position, ObjectArg parent);

    BattleBall& SpawnBattleBall();
    /// The caller gives it its text, with `Show`.
    WorldToastPanel& GetWorldToastPanel(Vec3 position);

    /// The source that plays it; empty for an empty clip.
    Ref<AudioSource> PlaySound(const AudioClip& audioClip, float volume = 1);
    void StopSound(const Ref<AudioSource>& sound);
    void StopAllSounds();
    void PlayHitSound();
    /// A source that is not playing.
    AudioSource& GetAudioSoundActive();

private:
    static constexpr float kEffectSeconds = 2;

    void Awake() override { instance_ = this; }

    static inline Ref<EffectManager> instance_;
};

}  // namespace wt

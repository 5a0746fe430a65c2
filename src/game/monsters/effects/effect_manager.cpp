/*
 * Spawns pooled effects, balls and toasts, and plays sounds on a growing set of sources. Effects
 * go back to the pool after a delay, while balls and toasts are left to others to return.
 * PlaySound takes the first idle source and adds one if all are busy.
 */
#include "game/monsters/effects/effect_manager.h"

#include "game/monsters/battle/arena/battle_ball.h"
#include "game/monsters/effects/world_toast_panel.h"

namespace wt {

Object& EffectManager::SpawnEffect(const Template<>& effect, Vec3 position, float despawnDelay) {
    Object& spawned = Pool::Spawn(effect, position, kNoRotation, this);
    Pool::Despawn(spawned, despawnDelay);
    return spawned;
}

void EffectManager::SpawnFeedEfect(Vec3 position, ObjectArg parent) {
    Pool::Despawn(Pool::Spawn(feedEffect, position, kNoRotation, parent), kEffectSeconds);
}

BattleBall& EffectManager::SpawnBattleBall() {
    return Pool::Spawn(battleBallPrefab, this);
}

WorldToastPanel& EffectManager::GetWorldToastPanel(Vec3 position) {
    return Pool::Spawn(toastPanel, position, kNoRotation, this);
}

Ref<AudioSource> EffectManager::PlaySound(const AudioClip& audioClip, float volume) {
    if (!audioClip) return nullptr;
    AudioSource& source = GetAudioSoundActive();
    source.SetVolume(volume);
    source.Play(audioClip);
    // An idle source is used again, so a ref kept after its sound has ended may by then belong to
    // another sound.
    return source;
}

void EffectManager::StopSound(const Ref<AudioSource>& sound) {
    if (sound) sound->Stop();
}

void EffectManager::StopAllSounds() {
    for (AudioSource& source : soundSources) source.Stop();
}

void EffectManager::PlayHitSound() {
    if (!hitSounds.empty()) PlaySound(Random::Pick(hitSounds));
}

AudioSource& EffectManager::GetAudioSoundActive() {
    for (AudioSource& source : soundSources) {
        if (!source.IsPlaying()) return source;
    }
    // A deque leaves its elements in place when it grows at the end, so sources already handed out
    // stay valid.
    return soundSources.emplace_back();
}

}  // namespace wt

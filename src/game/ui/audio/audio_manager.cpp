/*
 * Plays music through one source and effects through another, with loudness kept in two layers.
 * The player's levels act on the mixer groups and are stored, while fades and silencing act on the
 * music source's own volume, so they never alter the player's setting.
 */
#include "game/ui/audio/audio_manager.h"

#include <array>

#include "engine/tween/tweens.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"

namespace wt {
namespace {

using Stored = DataManager::PlayerPrefManager;
using MusicType = AudioManager::MUSIC_TYPE;

constexpr float kQuietestDecibels = -40;
constexpr float kPrepareDelaySeconds = 0.25f;
constexpr std::array kWorldMusic = {"meadow", "harbour", "snow"};

// Linear in decibels: 1 gives 0 dB, 0.5 gives -20 and 0 gives -40, which is quiet rather than
// silent.
float ToDecibels(float level) {
    return AudioManager::Remap(level, 0, 1, kQuietestDecibels, 0);
}

// A tournament gets an empty clip, which `PlayMusicBG` ignores, so the current music plays on.
AudioClip ByType(MusicType type, const char* normal, const char* gym) {
    if (type == MusicType::NORMAL) return normal;
    return type == MusicType::GYM ? gym : AudioClip();
}

}  // namespace

void AudioManager::Start() {
    SetMusicVolumn(Stored::Music());
    SetSFXVolumn(Stored::SoundFX());
}

void AudioManager::SetMusicVolumn(float value) {
    Mixer::SetDecibels(AudioGroup::Music, ToDecibels(value));
    Stored::SetMusic(value);
}

void AudioManager::SetSFXVolumn(float value) {
    Mixer::SetDecibels(AudioGroup::Effects, ToDecibels(value));
    Stored::SetSoundFX(value);
}

void AudioManager::TweeningBGMusicVolumn(float volume, float seconds) {
    // Without this, an earlier fade would keep writing to the same volume. The new one starts from
    // wherever that fade had got to.
    Tweens::Kill(audioSourceBG);
    Tweens::Value(audioSourceBG, audioSourceBG.Volume(), volume, seconds, [this](float value) {
        audioSourceBG.SetVolume(value);
    }).Ease(Ease::InSine);
}

void AudioManager::SetBGMusicVolumn(float volume) {
    Tweens::Kill(audioSourceBG);
    audioSourceBG.SetVolume(volume);
}

void AudioManager::PlayMusicBG(const AudioClip& clip) {
    if (clip) audioSourceBG.Play(clip);
}

void AudioManager::PlayMainMusicBG(int world) {
    // `at` throws for a world outside 0..2.
    PlayMusicBG(kWorldMusic.at(world));
}

void AudioManager::PlayPickupMusicBG(MUSIC_TYPE type) {
    PlayMusicBG(ByType(type, "lineup", "gym_lineup"));
}

void AudioManager::PlayBattleMusicBG(MUSIC_TYPE type) {
    PlayMusicBG(ByType(type, "battle", "gym_battle"));
}

void AudioManager::PlayPrepareBattleMusic(MUSIC_TYPE type) {
    const auto play = [this, type] {
        PlaySoundSFX(ByType(type, "battle_prepare", "gym_prepare"));
        // The volume stays at zero when the next clip starts, so whoever starts the battle music
        // must also raise it.
        SetBGMusicVolumn(0);
    };
    Timer::Schedule(this, kPrepareDelaySeconds, play, /*realTime=*/true);
}

void AudioManager::PlaySoundSFX(const AudioClip& clip, float volume) {
    audioSourceSFX.PlayOneShot(clip, volume);
}

AudioClip AudioManager::MonsterVoice(int species, int stage) {
    return fmt::format("voice_{}_{}", species, stage);
}

}  // namespace wt

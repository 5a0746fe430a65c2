/*
 * Checks the audio manager's levels, fades and clips, and the haptics, against the mixer, the
 * stored preferences and the service spy. The fixture notes the name of each clip as the mixer
 * starts it.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/io/storage/prefs.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/vibration_extension.h"
#include "support/service_spy.h"

namespace wt {
namespace {

using MusicType = AudioManager::MUSIC_TYPE;

class Audio : public testing::Test {
protected:
    Audio() {
        Mixer::Started().Connect([this](const AudioClip& clip) { heard.push_back(clip.name); });
    }

    // Members are initialised in this order, so the runtime exists before the audio manager is
    // asked for.
    Runtime runtime;
    AudioManager& audio = *AudioManager::Instance();
    std::vector<std::string> heard;
};

TEST_F(Audio, AppliesTheStoredLevelsOnItsFirstFrame) {
    Prefs::SetFloat("MUSIC", 0.5f);
    runtime.Step();
    // Half gives -20 dB and zero gives -40, which fits 40 * (level - 1) rather than a logarithm.
    EXPECT_EQ(Mixer::Decibels(AudioGroup::Music), -20);
    EXPECT_EQ(Prefs::GetFloat("SOUND_FX"), 1);
    audio.SetSFXVolumn(0);
    EXPECT_EQ(Mixer::Decibels(AudioGroup::Effects), -40);
}

TEST_F(Audio, ABattleJingleCutsAFadeShortOnRealTime) {
    audio.PlayMainMusicBG(2);
    audio.PlayPickupMusicBG(MusicType::TOURNAMENT);
    audio.SetBGMusicVolumn(0);
    audio.TweeningBGMusicVolumn(1, 1);
    runtime.Run(0.5f);
    // Halfway through, a sine ease-in has reached 1 - cos(45 degrees) = 0.293, not 0.5.
    EXPECT_NEAR(audio.audioSourceBG.Volume(), 0.29f, 0.02f);

    Time::SetScale(0);
    audio.PlayPrepareBattleMusic(MusicType::GYM);
    runtime.Run(0.3f);
    Time::SetScale(1);
    runtime.Run(1);
    // Had the fade survived the jingle, this last second would have raised the volume again.
    EXPECT_EQ(audio.audioSourceBG.Volume(), 0);
    EXPECT_TRUE(audio.audioSourceBG.IsPlaying());
    EXPECT_THAT(heard, testing::ElementsAre("snow", "gym_prepare"));
}

TEST_F(Audio, EverySpeciesHasAVoiceAtEveryStage) {
    // The index splits into species and stage: 119 becomes species 39, stage 2.
    for (int clip = 0; clip < 40 * 3; ++clip) audio.PlaySoundSFX(AudioManager::MonsterVoice(clip / 3, clip % 3));
    EXPECT_EQ(heard.size(), 120u);
}

TEST_F(Audio, HapticsPopOnlyWhileSwitchedOn) {
    const ServiceSpy spy;
    VibrationExtension::VibCollectFood();
    for (const int stored : {0, 2, 1}) {
        Prefs::SetInt("VIBRATION", stored);
        VibrationExtension::VibNotifyFight();
    }
    EXPECT_EQ(spy.Count("pop"), 2);
}

}  // namespace
}  // namespace wt

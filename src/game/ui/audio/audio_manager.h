#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/util/singleton.h"

namespace wt {

/// Plays all music and effects. Clips go by the names in content/music and content/sounds.
/// To change the music, fade it out, switch, and fade it in again: a switch leaves the volume alone.
class AudioManager : public AutoSingleton<AudioManager> {
public:
    enum class MUSIC_TYPE { NORMAL, GYM, TOURNAMENT };

    AudioSource audioSourceBG{AudioGroup::Music};
    AudioSource audioSourceSFX{AudioGroup::Effects};

    /// The player's two levels, 0..1 (-40 dB to 0 dB). Both are stored.
    void SetMusicVolumn(float value);
    void SetSFXVolumn(float value);

    /// Fades the music on game time. This and `SetBGMusicVolumn` stop a running fade.
    void TweeningBGMusicVolumn(float volume, float seconds);
    void SetBGMusicVolumn(float volume);

    /// Starts from the beginning, even when that clip is already playing.
    void PlayMusicBG(const AudioClip& clip);
    void PlayMainMusicBG(int world);
    void PlayInHouseMusic() { PlayMusicBG("house"); }
    void PlayInShopMusic() { PlayMusicBG("shop"); }
    void PlayOpeningMusic() { PlayMusicBG("opening"); }
    void PlayMinigameMusicBG() { PlayMusicBG("minigame"); }
    void PlayDiggingMusicBG() { PlayMusicBG("digging"); }
    void PlayMonopolyMusicBG() { PlayMusicBG("board"); }
    void PlayCatchMusicBG() { PlayMusicBG("catch"); }
    void PlayTalkingBattleMusic() { PlayMusicBG("challenge"); }
    /// These two leave the music alone for a tournament.
    void PlayPickupMusicBG(MUSIC_TYPE type);
    void PlayBattleMusicBG(MUSIC_TYPE type);
    /// After a moment of real time, plays the jingle that opens a battle and silences the music.
    void PlayPrepareBattleMusic(MUSIC_TYPE type);

    void PlaySoundSFX(const AudioClip& clip, float volume = 1);
    /// The cry of a species, deeper with each stage 0..2.
    static AudioClip MonsterVoice(int species, int stage = 0);

    void PlaySoundBtnClick() { PlaySoundSFX("click"); }
    void PlaySoundBtnClose() { PlaySoundSFX("close"); }
    void PlaySoundBtnSelect() { PlaySoundSFX("select"); }
    void PlaySoundBtnUpgrade() { PlaySoundSFX("upgrade"); }
    void PlaySoundAlert() { PlaySoundSFX("alert"); }
    void PlaySoundCollide() { PlaySoundSFX("collide"); }
    void PlaySoundFootstep() { PlaySoundSFX("footstep"); }
    void PlaySoundBicycle() { PlaySoundSFX("bicycle"); }
    void PlaySoundSurfing() { PlaySoundSFX("surfing"); }
    void PlaySoundCollectApple() { PlaySoundSFX("collect_apple"); }
    void PlaySoundWinBattle() { PlaySoundSFX("battle_win"); }
    void PlaySoundLoseBattle() { PlaySoundSFX("battle_lose"); }
    void PlaySoundWinMinigame() { PlaySoundSFX("minigame_win"); }
    void PlaySoundLoseMinigame() { PlaySoundSFX("minigame_lose"); }
    void PlaySoundOpenDoor() { PlaySoundSFX("door_open"); }
    void PlaySoundCloseDoor() { PlaySoundSFX("door_close"); }
    void PlaySoundSwitchMonster() { PlaySoundSFX("switch_monster"); }
    void PlaySoundConfetti() { PlaySoundSFX("confetti"); }
    void PlaySoundStar() { PlaySoundSFX("star"); }
    void PlaySoundCountdown() { PlaySoundSFX("countdown"); }
    void PlaySoundCountdownDone() { PlaySoundSFX("countdown_done"); }
    void PlayProgressUpgrade() { PlaySoundSFX("feed"); }
    void PlayLevelUP() { PlaySoundSFX("level_up"); }
    void PlayEvolveAudio() { PlaySoundSFX("evolve"); }
    void PlayPositiveAudio() { PlaySoundSFX("positive"); }
    void PlaySoundOpenChest() { PlaySoundSFX("chest_open"); }
    void PlaySoundOpenChest2() { PlaySoundSFX("chest_treasure"); }
    void PlaySoundClimbUp() { PlaySoundSFX("climb_up"); }
    void PlaySoundClimbDown() { PlaySoundSFX("climb_down"); }
    void PlaySoundCollectDiggingReward() { PlaySoundSFX("dig_reward"); }
    void PlaySoundCompleteLayer() { PlaySoundSFX("layer_done"); }
    void PlaySoundDig() { PlaySoundSFX("dig"); }
    void PlaySoundWin() { PlaySoundSFX("win"); }
    void PlayJumpSound() { PlaySoundSFX("jump"); }
    void PlayRopeSound() { PlaySoundSFX("rope"); }
    void PlayWoodSound() { PlaySoundSFX("wood"); }
    void PlayMonopolyJumpSound() { PlaySoundSFX("board_jump"); }
    void PlayMonopolyCardFlipSound() { PlaySoundSFX("board_card_flip"); }
    void PlayMonopolyCardCraftSound() { PlaySoundSFX("board_card_craft"); }
    void PlayMonopolySpecial1CardAppearSound() { PlaySoundSFX("board_card_special"); }
    void PlayMonopolyRollDiceSound() { PlaySoundSFX("board_roll"); }
    void PlayMonopolyRollDiceFinishSound() { PlaySoundSFX("board_roll_done"); }
    void PlayMonopolyCardPunishSound() { PlaySoundSFX("board_card_punish"); }
    void PlayMonopolyCoinSound() { PlaySoundSFX("board_coin"); }
    void PlayMonopolyCoinCollectSound() { PlaySoundSFX("board_coin_collect"); }
    void PlayMonopolyDiceSound() { PlaySoundSFX("board_dice"); }
    void PlayMonopolyDiceCollectSound() { PlaySoundSFX("board_dice_collect"); }
    void PlayMonopolyCandySound() { PlaySoundSFX("board_candy"); }
    void PlayMonopolyCandyCollectSound() { PlaySoundSFX("board_candy_collect"); }

    static float Remap(float s, float a1, float a2, float b1, float b2) {
        return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
    }

private:
    void Start() override;
};

}  // namespace wt

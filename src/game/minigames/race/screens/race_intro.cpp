/*
 * Shows the track's number and its row of pips before a race, then counts down from three and
 * starts the scene. Init only stores the level; the pips are drawn from it in OnPreShow, so Init
 * must come before Show.
 */
#include "game/minigames/race/screens/race_intro.h"

#include "engine/ui/ui.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/minigames/race/race_scene.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/controls.h"

namespace wt::race {
namespace {

constexpr float kNumberArrivesSeconds = 0.3f;
constexpr float kNumberStaysSeconds = 0.8f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

void MonsterRaceLevelProgress::Init(int level) {
    // Five pips have four gaps between them, so one step is 0.25 of the bar.
    constexpr float kStep = 1.0f / (kPips - 1);
    // Level 7 gives current 2: the title reads Track 8, the pips read 6 to 10, the first two are
    // full, and the bar goes from 0.25 to 0.5 while the third pip fills.
    const int current = level % kPips;
    levelText->SetText(fmt::format("Track {}", level + 1));
    progressBar->SetValue(Clamp01((current - 1) * kStep));
    Tweens::Kill(this);
    for (int i = 0; i < kPips; ++i) {
        const LevelProgress& pip = levelProgress[i];
        // The pulse belongs to the holder and loops for ever, so killing the tweens of this
        // component does not end it. The scale is reset because the pulse may stop halfway.
        Tweens::Kill(pip.levelHolder);
        pip.levelHolder->SetLocalScale(1);
        pip.levelText->SetText(std::to_string(level - current + i + 1));
        pip.levelFilter->fillAmount = i < current ? 1 : 0;
    }
    if (current != 0) progressBar->GlideTo(current * kStep, delayProgressUpdateTime);

    const LevelProgress& pip = levelProgress[current];
    // The first pip has no stretch of bar before it, so it fills without a delay.
    Tweens::Value(pip.levelFilter, &ui::Image::fillAmount, 1.0f, updateProgressDuration)
        .Target(this)
        .Delay(current == 0 ? 0 : delayProgressUpdateTime)
        .OnComplete([holder = pip.levelHolder] {
            Tweens::Scale(holder, kPulseScale, kPulseSeconds).Loops(kLoopForever, LoopType::Yoyo);
        });
}

void MonsterRaceIntroPanel::OnPreShow() {
    ShowControls(true);
    levelProgress->Init(_level);
    PrimeCountdown("3");
    BasePanel::OnPreShow();
}

void MonsterRaceIntroPanel::ShowControls(bool shown) {
    levelProgress->SetActive(shown);
    btnStart->SetActive(shown);
    btnQuit->SetActive(shown);
}

void MonsterRaceIntroPanel::PrimeCountdown(const char* number) {
    textCountdown->SetText(number);
    groupCountdown->alpha = 0;
    groupCountdown->Owner().SetLocalScale({5, 1, 1});
}

void MonsterRaceIntroPanel::OnClickButton_StartGame() {
    // With the button hidden, a second tap cannot start another countdown.
    ShowControls(false);
    const Tween countdown = Tweens::Sequence(this);
    // Each number takes 0.3 seconds to arrive and stays for 0.8, so the race starts after 3.3
    // seconds.
    for (const char* number : {"3", "2", "1"}) {
        countdown
            .AppendCallback([this, number] {
                AudioManager::Instance()->PlaySoundCountdown();
                PrimeCountdown(number);
            })
            .Append(Tweens::Fade(groupCountdown, 1, kNumberArrivesSeconds))
            .Join(Tweens::Scale(groupCountdown, 1, kNumberArrivesSeconds))
            .AppendInterval(kNumberStaysSeconds);
    }
    countdown.OnComplete([] {
        AudioManager::Instance()->PlaySoundCountdownDone();
        MonsterRaceScene::Instance()->StartGame();
    });
}

void MonsterRaceIntroPanel::OnClickButton_QuitRace() {
    AudioManager::Instance()->PlaySoundBtnClose();
    SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RACE_RETURN);
}

}  // namespace wt::race

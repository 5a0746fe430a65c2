/*
 * Drives the panels that close a race, each a chain of timed fades and slides whose end starts the
 * next step of the scene. The win title leads to the outro by itself, while the lose panel waits
 * for a revive or for Continue. After a revive, a countdown restarts play. The outro panel pays
 * the prize in `Init` and then shows the place, stars and reward, so `Init` has to run before the
 * panel is shown.
 */
#include "game/minigames/race/screens/race_end_panels.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/minigames/race/race_scene.h"
#include "game/minigames/race/racing_controller.h"
#include "game/minigames/race/screens/race_ui_controller.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/audio/vibration_extension.h"

namespace wt::race {
namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kReviveOfferSeconds = 5;
constexpr float kStarSeconds = 0.5f;
constexpr float kCountUpSeconds = 0.5f;

/// How far above the middle of the screen something stands as it comes, stays and goes.
struct Heights {
    float start, show, hide;
};
constexpr Heights kWinTitle{-200, 0, 200};
constexpr Heights kLoseTitle{-120, 600, 800};
// The title first stops where the countdown will later stand, then rises to 600 to make room for
// it.
constexpr float kLoseTitleAppears = 80;
constexpr Heights kLoseCountdown{-120, 80, 280};
constexpr Heights kLoseButtons{-680, -480, -280};

// Takes effect at once, so that a later `Slide` starts from this height, unseen.
void HideAt(ui::Group& group, float height) {
    group.alpha = 0;
    group.Owner().Get<ui::Rect>().SetAnchoredPosition({0, height});
}

Tween Slide(const Ref<ui::Group>& group, float height, float alpha) {
    return Tweens::Sequence(group)
        .Append(Tweens::MoveAnchored(group, Vec2(0, height), kSlideSeconds).Ease(Ease::OutCubic))
        .Join(Tweens::Fade(group, alpha, kSlideSeconds).Ease(Ease::OutCubic));
}

/// Starts a sequence with a white flash that clears.
Tween AfterFlash(Component& panel, const Ref<ui::Box>& flash) {
    // Stops what an earlier showing may have left running on this panel, so that two sequences
    // don't drive the same parts.
    Tweens::Kill(&panel);
    flash->color = kWhite;
    return Tweens::Sequence(&panel).Append(Tweens::Fade(flash, 0, kFlashSeconds));
}

void BeginOutro() {
    MonsterRaceScene::Instance()->OutroGame();
}

}  // namespace

void MonsterRaceWinPanel::OnAfterShow() {
    HideAt(*textTitle, kWinTitle.start);
    // Takes 3.5 seconds to reach the outro: 0.5 for the flash, 0.3 to slide in, 2 of rest and 0.7
    // for the closing fade, which outlasts the slide it is joined to. The flash box changes colour
    // in between because that last fade uses it again to cover the screen.
    AfterFlash(*this, imageFlash)
        .Append(Slide(textTitle, kWinTitle.show, 1))
        .AppendInterval(2)
        .AppendCallback([this] { imageFlash->color = kClear; })
        .Append(Slide(textTitle, kWinTitle.hide, 0))
        .Join(Tweens::Fade(imageFlash, 1, 0.7f))
        .OnComplete(BeginOutro);
}

void MonsterRaceLosePanel::OnAfterShow() {
    HideAt(*textTitle, kLoseTitle.start);
    HideAt(*groupCoundown, kLoseCountdown.start);
    HideAt(*groupBtns, kLoseButtons.start);
    // Stays locked for the 1.7 seconds of the entrance, until `StartCountdown` unlocks it.
    SetInteractable(false);
    OfferRevive(true);
    ShowCountdown(1);
    AfterFlash(*this, imageFlash)
        .Append(Slide(textTitle, kLoseTitleAppears, 1))
        .AppendInterval(0.5f)
        .Append(Slide(textTitle, kLoseTitle.show, 1))
        .Join(Slide(groupCoundown, kLoseCountdown.show, 1))
        .Join(Slide(groupBtns, kLoseButtons.show, 1))
        .AppendInterval(0.1f)
        .OnComplete([this] { StartCountdown(); });
}

void MonsterRaceLosePanel::StartCountdown() {
    SetInteractable(true);
    Tweens::Value(this, 1.0f, 0.0f, kReviveOfferSeconds, [this](float fill) { ShowCountdown(fill); })
        .Ease(Ease::Linear)
        .OnComplete([this] { OfferRevive(false); });
}

void MonsterRaceLosePanel::ShowCountdown(float fill) {
    imageFillCD->fillAmount = fill;
    // Rounded up, so 2.5 seconds left reads 3, and 0 appears only when the time is up.
    textCD->SetText(std::to_string(CeilToInt(fill * kReviveOfferSeconds)));
}

void MonsterRaceLosePanel::OfferRevive(bool offered) {
    btnRevive->SetActive(offered);
    btnCountinue->SetActive(!offered);
}

void MonsterRaceLosePanel::SetInteractable(bool interactable) {
    groupCoundown->interactable = groupBtns->interactable = interactable;
}

void MonsterRaceLosePanel::OnButtonClick_Revive() {
    const auto grant = [this] {
        SetInteractable(false);
        // The revival waits until the flash covers the screen, which hides the racer's jump back
        // to the checkpoint.
        Tweens::Fade(imageFlash, 1, kFlashSeconds).OnComplete([] {
            AudioManager::Instance()->PlayLevelUP();
            MonsterRaceScene::Instance()->ReviveGame();
        });
    };
    MonsterRaceUIController::Instance().ticketController->ShowRewardNewVersion(grant, "race_revive", "Revive");
}

void MonsterRaceLosePanel::OnButtonClick_Continue() {
    // Locked first, so that a second press can't start the exit again.
    SetInteractable(false);
    AudioManager::Instance()->PlaySoundBtnClick();
    Tweens::Sequence(this)
        .Append(Slide(textTitle, kLoseTitle.hide, 0))
        .Join(Slide(groupCoundown, kLoseCountdown.hide, 0))
        .Join(Slide(groupBtns, kLoseButtons.hide, 0))
        .OnComplete(BeginOutro);
}

void MonsterRaceRevivePanel::OnAfterShow() {
    const auto show = [this](float left) {
        // From 3 seconds this counts 3, 2, 1 and never 0: 1.99 gives 2, and 0 gives 1. The cap is
        // for the first moment, when exactly 3 left would otherwise read 4.
        _countDownText->SetText(
            fmt::format("Revive in: {}", std::min(FloorToInt(left) + 1, CeilToInt(_countdownTime))));
    };
    show(_countdownTime);
    Tweens::Value(this, _countdownTime, 0.0f, _countdownTime, show).Ease(Ease::Linear).OnComplete([this] {
        Close();
        MonsterRaceScene::Instance()->StartGame();
    });
}

void MonsterRaceOutroPanel::Init(bool isWin, bool hasUnlock, const RaceMonsterUnlockData& unlock) {
    _isWin = isWin;
    _hasUnlock = hasUnlock;
    _to = unlock.to;
    _prizeRecive = 0;
    if (isWin) {
        const int next = MonsterRaceScene::Level();
        // The level already names the next track, so the one just won is the one before it. With
        // 10 tracks, level 4 gives track 3, while level 0 means the count has wrapped and gives
        // track 9.
        _wonTrack = (next == 0 ? MonsterRaceScene::TrackCount() : next) - 1;
        _currentReward = RewardOfTrack(_wonTrack);
        // Paid with the level that the win advanced, so that a quit before Continue neither loses it nor lets the
        // track pay again; Continue only collects it, and the ad adds twice as much.
        _prizeRecive = _currentReward.PrizeFor(MonstersRacingController::Instance().PlayerPlace());
        Pay(_prizeRecive, "Minigame_race");
    }
    for (const auto& part : {buttonCountinue, buttonX3Prize, winRigbon}) part->SetActive(isWin);
    for (const auto& part : {buttonRetry, buttonHome, loseRigbon}) part->SetActive(!isWin);
    imageUnlockPetBG->sprite = imageUnlockPetFG->sprite = hasUnlock ? Sprite(unlock.unlockSprite) : Sprite();
    ShowUnlockProgress(unlock.from);
}

void MonsterRaceOutroPanel::OnPreShow() {
    BasePanel::OnPreShow();
    const int place = MonstersRacingController::Instance().PlayerPlace();
    ShowPrize(place);
    unlockPanel->SetLocalScale(0);
    groupHeader->alpha = groupStars->alpha = groupReward->alpha = 0;
    groupReward->interactable = false;

    const Tween sequence = AfterFlash(*this, imageFlash)
                               .AppendInterval(1.5f)
                               .Append(Tweens::Fade(groupHeader, 1, 0.5f).Ease(Ease::OutCubic))
                               .Join(Tweens::Fade(groupStars, 1, 0.6f).Ease(Ease::OutSine))
                               .AppendInterval(0.5f);
    // First place earns 3 stars, second 2 and third 1; a loss earns none.
    const int earned = _isWin ? kLanes + 1 - place : 0;
    for (int i = 0; i < kLanes; ++i) {
        const StarPoint& star = starPoints[i];
        star.imageStar->color.a = 0;
        star.imageStar->Owner().SetLocalScale(5);
        if (i >= earned) continue;
        // An earned star shrinks from five times its size into place, and bursts once it has
        // landed. The callback refers to an element of `starPoints`, so the panel has to outlive
        // the sequence.
        sequence.Append(Tweens::Fade(star.imageStar, 1, kStarSeconds).Ease(Ease::OutCubic))
            .Join(Tweens::Scale(star.imageStar, 1, kStarSeconds).Ease(Ease::OutSine))
            .AppendCallback([&star] {
                star.particleStarBurst->SetActive(true);
                AudioManager::Instance()->PlaySoundStar();
            })
            .AppendInterval(i == 0 ? 0 : 0.2f);
    }
    // The group accepts presses only once it has fully appeared.
    sequence.Append(Tweens::Fade(groupReward, 1, 0.5f)).OnComplete([this] { groupReward->interactable = true; });
}

void MonsterRaceOutroPanel::ShowPrize(int place) {
    constexpr std::array kPlaceTitles = {"1st place!", "2nd place!", "3rd place!"};
    // The place has to be from 1 to 3; anything else throws here, so the places must be settled
    // before the panel is shown.
    textPlace->SetText(kPlaceTitles.at(place - 1));
    moneyReward->SetActive(_isWin && _currentReward.isGold);
    diamondReward->SetActive(_isWin && !_currentReward.isGold);
    for (const auto& text : {textGold, textDiamond}) text->SetText(fmt::format("+{}", _prizeRecive));
    for (const StarPoint& star : starPoints) star.particleStarBurst->SetActive(false);
}

void MonsterRaceOutroPanel::OnButtonClick_Continue() {
    AdsController::Instance()->ShowInter([this] { Collect(); }, "race_continue");
}

void MonsterRaceOutroPanel::OnButtonClick_X3Reward() {
    const auto grant = [this] {
        // The win has already paid the prize once, so twice more makes three times: 100 in `Init`
        // and 200 here. The amount is emptied as it is read, so a second grant would pay nothing.
        Pay(2 * std::exchange(_prizeRecive, 0), "Minigame_race_x3");
        Collect();
        FirebaseManager::Instance()->Event_MonsterRaceXClaim(_wonTrack);
    };
    MonsterRaceUIController::Instance().ticketController->ShowRewardNewVersion(grant, "race_x3", "x3 reward");
}

void MonsterRaceOutroPanel::Pay(int amount, const char* placement) {
    // Zero is a normal amount here, left after the prize has been collected.
    if (amount <= 0) return;
    UserDataRuntime& user = DataManager::InstanceUserData();
    _currentReward.isGold ? user.AddCoin(amount, kCountUpSeconds, placement)
                          : user.AddDiamond(amount, kCountUpSeconds, placement);
}

void MonsterRaceOutroPanel::Collect() {
    _prizeRecive = 0;
    VibrationExtension::VibCollectPrize();
    FinishOutroGameSequence();
}

void MonsterRaceOutroPanel::OnButtonClick_Retry() {
    AdsController::Instance()->ShowInter([this] { FinishOutroGameSequence(); }, "race_retry");
}

void MonsterRaceOutroPanel::OnClickBtn_Home() {
    const auto leave = [] {
        AudioManager::Instance()->PlaySoundBtnClose();
        SingletonSceneManager::Instance()->UnloadAdditiveMonsterRaceScene(SingletonSceneManager::RACE_RETURN);
    };
    AdsController::Instance()->ShowInter(leave, "race_to_home");
}

void MonsterRaceOutroPanel::FinishOutroGameSequence() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The restart is handed to the fade as its callback, both after a collected prize and after a
    // retry.
    MonsterRaceUIController::Instance().DoFadeIn([] { MonsterRaceScene::Instance()->RestartRace(); });
}

void MonsterRaceOutroPanel::ShowUnlockProgress(float fraction) {
    imageUnlockPetFG->fillAmount = fraction;
    // Cut off, not rounded, so 0.996 reads 99% and 100% waits for a full picture.
    textUnlockProgress->SetText(fmt::format("{}%", static_cast<int>(fraction * 100)));
}

void MonsterRaceOutroPanel::DoAppearunlockPanel() {
    if (_hasUnlock) Tweens::Scale(unlockPanel, 1, 0.5f).Ease(Ease::OutBack);
}

void MonsterRaceOutroPanel::DoUnlockMonsterRace() {
    // Starts from the fill now drawn, which `Init` set, so the picture grows without a jump: from
    // 0.25 to 0.5, say, in a quarter of a second.
    Tweens::Value(this, imageUnlockPetFG->fillAmount, _to, 0.25f, [this](float fill) {
        ShowUnlockProgress(fill);
    }).Ease(Ease::Linear);
}

}  // namespace wt::race

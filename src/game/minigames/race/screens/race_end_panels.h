#pragma once

#include "game/minigames/race/race_catalogue.h"
#include "game/minigames/race/race_rules.h"
#include "game/ui/popups/base_panel.h"

namespace wt::ui {
class Particles;
}

namespace wt::race {

/// A short title at the finish line, which hands over to the outro.
class MonsterRaceWinPanel : public BasePanel {
public:
    Ref<ui::Group> textTitle;
    Ref<ui::Box> imageFlash;

    kit::Widget Layout();

private:
    void OnAfterShow() override;
};

/// Offers a revive for a few seconds, and then the way on to the outro.
class MonsterRaceLosePanel : public BasePanel {
public:
    Ref<ui::Group> textTitle, groupCoundown, groupBtns;
    Ref<ui::Box> imageFlash;
    Ref<ui::Image> imageFillCD;
    Ref<ui::Text> textCD;
    Ref<Object> btnRevive, btnCountinue;

    kit::Widget Layout();
    void OnButtonClick_Revive();
    void OnButtonClick_Continue();

private:
    void OnAfterShow() override;
    void StartCountdown();
    void ShowCountdown(float fill);
    void OfferRevive(bool offered);
    void SetInteractable(bool interactable);
};

class MonsterRaceRevivePanel : public BasePanel {
public:
    float _countdownTime = 3;
    Ref<ui::Text> _countDownText;

    kit::Widget Layout();

private:
    void OnAfterShow() override;
};

struct StarPoint {
    Ref<ui::Particles> particleStarBurst;
    Ref<ui::Image> imageStar;
};

/// The stars and the prize, over the podium.
class MonsterRaceOutroPanel : public BasePanel {
public:
    Ref<ui::Box> imageFlash;
    std::array<StarPoint, kLanes> starPoints;
    Ref<ui::Group> groupHeader, groupStars, groupReward;
    Ref<Object> buttonRetry, buttonHome, buttonX3Prize, buttonCountinue;
    Ref<Object> winRigbon, loseRigbon, moneyReward, diamondReward;
    Ref<ui::Text> textPlace, textGold, textDiamond;
    Ref<Object> unlockPanel;  ///< Stays at scale zero unless `DoAppearunlockPanel` is called.
    Ref<ui::Image> imageUnlockPetBG, imageUnlockPetFG;
    Ref<ui::Text> textUnlockProgress;

    kit::Widget Layout();
    /// Call it once a win has advanced the level.
    void Init(bool isWin, bool hasUnlock, const RaceMonsterUnlockData& unlock);
    void OnButtonClick_Continue();
    void OnButtonClick_X3Reward();
    void OnButtonClick_Retry();
    void OnClickBtn_Home();
    void DoAppearunlockPanel();
    void DoUnlockMonsterRace();

private:
    void OnPreShow() override;
    void ShowPrize(int place);
    void ShowUnlockProgress(float fraction);
    void Pay(int amount, const char* placement);
    /// Takes the prize, which the win has paid, and goes on to the next track.
    void Collect();
    void FinishOutroGameSequence();

    Reward _currentReward;
    int _wonTrack = 0;
    short _prizeRecive = 0;
    bool _isWin = false;
    bool _hasUnlock = false;
    float _to = 0;
};

}  // namespace wt::race

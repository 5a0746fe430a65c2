#pragma once

#include <string>

#include "engine/render/pictures/sprite.h"
#include "game/minigames/ball_sort/board/motion.h"
#include "game/ui/kit/fwd.h"

namespace wt::ballsort {

class BoardManager;
class ThemeManager;
class Thumb;

/// A burst of coloured stars each time it is shown.
kit::Widget Confetti();

/// The screen around the board: its controls, its panels and the rewards.
class UIController : public BaseClass {
public:
    static constexpr int kUndosPerLevel = 5;
    static inline Ref<UIController> INSTANCE;

    Ref<BoardManager> board;
    Ref<ThemeManager> theme;
    Ref<Object> play, finish, finishConfet, rewardClaim, specialChoose;
    Ref<Object> getGiftBtn, nextBtn, undoVideo, backSpecialButton;
    Ref<Object> settingButton;  ///< The purse in the corner, to which rewards fly.
    Ref<Object> goldReward, glimmarReward, goldRewardIcon, glimmarRewardIcon;
    Ref<ui::Image> background;
    Ref<ui::Button> btnAddTube;
    Ref<ui::Text> levelText, undoText, tutorialText, goldText, glimmarText;
    Ref<Object> levelRibbon;  ///< The page's title, which gives way to the ribbon of the themes' window.

    std::string levelParam;  ///< The level's name in reports.
    bool needNexLevelAfterClaim = false;
    int currentGoldRw = 0;     ///< Coins waiting to be paid.
    int currentGlimmarRw = 0;  ///< Diamonds waiting to be paid.
    int undoCount = kUndosPerLevel;

    kit::Widget Layout(Action onExit);

    // For the board

    void onLevelChange(int level);
    void onLevelSpecial();
    bool isShowPopups() const;
    void onTouchTube();
    void onFinishTube();
    void onFinishLevel();
    void SetInteractiveButtonTubes(bool interactable);

    // For the theme panel

    void showClaim(Thumb& thumb);
    void setBackground(const Sprite& sprite);
    /// The theme panel's own balance, which is not the player's coins.
    static int getGold();
    static void minusGold(int gold);

    // Controls

    void clickUndo();
    void clickReset();
    void clickAddTube();
    void clickNextLevel();
    void OnClick_Claimx3();
    void clickGetReward();
    void clickClaimReward();
    void clickUseNowReward();
    void clickTheme();
    void clickCloseTheme();
    /// Pays the level that was just solved, and offers its challenge.
    void clickChallenge();
    void showSpecialChoose() { specialChoose->SetActive(true); }
    void clickPlaySpecial();
    void clickSkipSpecial();
    void clickBackSpecial() { leaveForNextLevel(); }
    void clickLoveGame();
    void clickHideUI() { SetActive(false); }

private:
    void Awake() override;
    void OnEnable() override { freeFinishSounds_ = kFinishSounds; }
    void OnDisable() override { flyUps_->DestroyChildren(); }
    void LateUpdate() override;

    kit::Widget PlayControls();
    kit::Widget FinishPanel();
    kit::Widget ClaimPanel();
    kit::Widget ChallengePanel();

    void report(std::string_view event) const;
    void onStart(std::string label, std::string param);
    void updateUndoCount(int count);
    void showChallengeHeader(bool inChallenge);
    void showNextButton(bool next);
    void showReward();
    bool paysDiamonds() const;
    void payAndCloseFinish(int times);
    void nextLevel(int rewardTimes);
    void leaveForNextLevel();
    void ShowAddGold(int coins);
    void ShowAddDiamond(int diamonds);
    void flyUp(const Object& icon, int copies);

    static constexpr int kFinishSounds = 4;

    int freeFinishSounds_ = kFinishSounds;
    Ref<Object> tutorial_, flyUps_, thumbContainer_, giftOffer_, challengeOffer_;
    Ref<ui::Text> claimTitle_;
    Ref<Thumb> claimed_;
};

/// A gauge that counts up by one percent a frame.
class RewardPercent : public Component {
public:
    Ref<ui::Text> text;
    Ref<ui::Image> image;
    int current = 0;
    int target = 0;

    void show(int from, int to);

private:
    void Update() override;
};

}  // namespace wt::ballsort

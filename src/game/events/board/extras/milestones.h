#pragma once

#include <optional>

#include "game/events/board/board_rules.h"
#include "game/events/board/panels/prizes.h"
#include "game/ui/popups/base_popup.h"

// Rewards for numbers of rolls. The event has no button that opens these views.
namespace wt::board {

/// What a milestone's reward code stands for; nothing for the three keepsakes. `minutes` limits an equipment's use.
std::optional<Prize> MilestonePrize(int code, int value, int minutes);

class MonopolyAchievementTab : public Component {
public:
    Ref<ui::Image> iconImg;
    Ref<ui::Text> quantityTxt, rollCountTxt;
    Ref<ui::Button> claimBtn;
    Ref<Object> check, notClaimedDot, currentLine;
    int turn = 0;
    int item = 0;
    int value = 0;
    bool completed = false;

    kit::Widget Layout();

    void InitializeAchievement(int rollsNeeded, int code, int amount);
    void CheckCanClaim();
    /// The claimed look.
    void CloseTab();
    void OnClick_ClaimReward();

private:
    void OnEnable() override { CheckCanClaim(); }
};

/// The three looks of a daily quest's row.
class XmasDailyQuest : public Component {
public:
    int id = 0;
    Ref<Object> claimableBtn, notCompletedBtn, claimedBtn;

    void InitQuest(bool isCompleted, bool isClaimed);
    /// Shows only the claimed look.
    void CheckClaim();
};

/// A popup that leaves the world's speed alone.
class EventPopup : public BasePopup {
public:
    void Show(const Action& onPreShow = {}, Action onAfterShow = {}) override;
    void Close(const Action& onPreClose = {}, Action onAfterClose = {}) override;
};

class MonopolyAchievementPopup : public EventPopup {
public:
    Ref<ui::Text> currentRollCountTxt;
    Ref<Object> content;
    std::vector<Ref<MonopolyAchievementTab>> monopolyAchievementTabs;

    kit::Widget Layout();

    void Init(const std::vector<MonopolyAchievementData>& rows);
    void OnClick_ClaimReward();
};

/// Presents one reward, and grants it when it is claimed.
class MonopolyRewardPopup : public EventPopup {
public:
    Ref<ui::Image> iconImg;
    Ref<ui::Text> quantityTxt;
    int id = 0;
    int quantity = 0;
    Action onAfterClose;

    kit::Widget Layout();

    void Init(int code, int amount, Action afterClose);
    void OnClick_ClaimReward();
};

}  // namespace wt::board

#pragma once

#include <vector>

#include "game/events/reward.h"
#include "game/ui/kit/fwd.h"

namespace wt {

struct DailyRewardDataRuntime;

/// One day of the week of rewards.
class DailyRewardItemUI : public Component {
public:
    enum class DailyRewardItemStatus { Claimed, CanClaim, CannotClaim };

    Ref<Object> imageHaveClaimed, imageCanClaim;
    Ref<ui::Image> imageReward;
    Ref<ui::Text> textDay, textReward, textAmmountOrExpired;
    Ref<kit::Skin> skin;

    kit::Widget Layout(bool grand);
    void Init(const Reward& dayReward, DailyRewardItemStatus dayStatus, int dayIndex, Action onClaimed);
    void OnClick_ClaimItem();

private:
    void SetStatus(DailyRewardItemStatus newStatus);

    Reward reward_;
    DailyRewardItemStatus status_ = DailyRewardItemStatus::CannotClaim;
    int day_ = 0;
    Action onClaimed_;
};

/// Offers one reward a day. A day that is missed is not lost: its reward waits.
class DailyScreen : public Component {
public:
    static constexpr int CycleLengthOfWeek = 7;

    std::vector<Ref<DailyRewardItemUI>> dailyRewardItemUIs;
    Ref<Object> dailyQuestPanel;  ///< Empty: the game has no daily quests.

    kit::Widget Layout();
    /// `done` runs when the player leaves.
    void ShowTut(Action done);
    void OnClick_Back();

private:
    void OnEnable() override;

    Action tutDone_;
};

}  // namespace wt

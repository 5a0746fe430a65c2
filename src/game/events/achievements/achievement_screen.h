#pragma once

#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

struct AchievementDataRuntime;

/// One achievement's row, showing its current step.
class AchievementQuestContainer : public Component {
public:
    Ref<kit::ItemSlot> rewardSlot;
    Ref<ui::Text> textName, textDescription;
    Ref<kit::Meter> completeAmmount;
    Ref<Object> buttonClaimReward, buttonClaimed, buttonCannotClaimed;
    Ref<kit::Skin> background;
    Action onClaimed;

    kit::Widget Layout();
    void Init(AchievementDataRuntime& record);

    void OnButtonClick_ClaimReward();

private:
    AchievementDataRuntime* dataRuntime = nullptr;
};

/// Lists the achievements, those that can be claimed first.
class AchievementScreen : public Component {
public:
    Ref<Object> list;
    Ref<ui::Button> claimAllBtn;

    kit::Widget Layout();
    /// Builds a row for each achievement not yet listed: ahead, while the screen is hidden, and as it opens.
    void BuildRows();
    /// `done` runs when the player leaves.
    void ShowTut(Action done);
    void OnClick_CollectAll();
    void OnClick_Back();

private:
    void OnEnable() override;
    void Sort();
    void Refresh();
    void PlayIntro();
    void OnClaimedReward();

    std::vector<AchievementDataRuntime*> entries_;  // In the order shown.
    std::vector<Ref<AchievementQuestContainer>> rows_;
    Action tutDone_;
};

}  // namespace wt

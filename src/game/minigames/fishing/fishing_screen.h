#pragma once

#include "game/core/data/enemy_data_config.h"
#include "game/ui/popups/base_popup.h"

namespace wt {

class FishingMiniGame;

/// Shows what was hooked, and offers a battle with it.
class FishingRewardPopup : public BasePopup {
public:
    Ref<ui::Text> fishName;
    EnemyDataConfig data;

    kit::Widget Layout();

    /// Leaves the world's speed alone: this popup goes with its screen, and is never closed.
    void Show(const Action& onPreShow = {}, Action onAfterShow = {}) override;
    void Init(const EnemyDataConfig& lineUp);
    void OnClick_CancelBattle();
    void OnClick_ContinueBattle();

private:
    void StartBattle();
};

/// What is on screen from the cast to the catch.
class FishingScreen : public Component {
public:
    Ref<FishingMiniGame> fishingMiniGame;
    Ref<FishingRewardPopup> fishingRewardPopup;
    Ref<Object> btnBack, btnFishing;
    Ref<Object> rect_Drop, rect_Pull;  ///< The hints before and after the bite.

    kit::Widget Layout();

    void Init();
    void OnClick_StartFishingGame();
    void OnClick_Back();
    void OnCatchFish();
    void OnLoseFish();
    void ShowCritlingStats(const EnemyDataConfig& lineUp);
    void CompleteFishing() { btnFishing->SetActive(false); }

private:
    void OnEnable() override { Init(); }
    void Start() override;
    Routine IEWaitForBite();

    RoutineHandle fishCoroutine;
};

}  // namespace wt

#pragma once

#include "engine/render/pictures/texture.h"
#include "game/events/board/board_rules.h"
#include "game/ui/kit/fwd.h"

namespace wt {
class TutUI;
}

namespace wt::board {

class MonopolyDicePackOfferIngame;

/// The counters, candy track and buttons over the board. Showing it starts the day, or the tutorial.
class MonopolyMainScreen : public Component {
public:
    Ref<ui::Text> coinTxt, diceTxt;
    Ref<kit::Meter> progressFillBar;
    Ref<ui::Text> rwdTxt;
    Ref<Object> diceRwdIcon, winterCoinRwdIcon, candyRwdPivot;
    Ref<ui::Button> dice_Btn, auto_Btn, stop_auto_btn, multi_Btn, back_Btn, shop_Btn, mission_Btn;
    Ref<ui::Button> bundle_Btn, more_dice_btn;
    Ref<Object> box_dice_number, box_dice_number_ads;
    Ref<ui::Text> rollDiceTxt, multiplierTxt;
    Ref<Object> achievementNotify;
    Ref<ui::Group> rollBG;
    Ref<ui::Rect> boardView;  ///< Where the board is seen whole: between the menus and the controls.
    Ref<Object> rollDiceCameraView;
    Ref<MonopolyDicePackOfferIngame> diceOfferInGame;
    Ref<TutUI> tutUI;
    Ref<Object> tutPanel, welcome_img;
    Ref<ui::Group> tapToContinue;

    std::vector<int> multipliers{1};  ///< Those on offer now.
    int curMultiplierIdx = 0;

    kit::Widget Layout(const TexturePtr& diceView);

    int SelectedMultiplier() const { return multipliers.at(curMultiplierIdx); }

    void InitUI();
    void UpdateCurrencyUI();
    void UpdateDiceUI();
    /// Pays every milestone reached, and redraws the track.
    void UpdateCandyCollectionRewardUI();
    void CheckDiceRemaining(int diceRemaining);
    void CheckMissionNotify();
    void ActiveAndInactiveBtns(bool active);
    /// Shows the auto button, or else the stop button.
    void ActiveAndInactiveAutoRollBtn(bool active);

    void StartRoll();
    void FinishRoll();
    void FinishMovement();

    void CheckNewDayDiceRwd();
    void GetFreeDice(int freeDiceValue, Ref<Object> spawnPos);

    void OnClick_ChangeMultipler();
    void OnClick_ShowDiceOffer();
    void OnClick_TapToContinue();

private:
    void OnEnable() override;

    kit::Widget CandyTrack();
    kit::Widget Controls();
    kit::Widget Welcome();

    void ShowMultiplier();
    void StartDay();
    void ShowWelcome();
    void PointAtFirstRoll();
    void CollectAchievementHandle(Reward reward);
};

}  // namespace wt::board

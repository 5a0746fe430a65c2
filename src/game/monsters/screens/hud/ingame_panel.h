#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class BattleBarkUI;
class DamageBonusPanel;
class EnemyCardElement;
class MonsterCardSelection;
class MonsterSkillPanel;
class TowerHud;

/// What lies over the arena during a fight: both line-ups, the attack and skill buttons, speed and pause.
class IngamePanel : public Component {
public:
    Ref<BattleBarkUI> barkUI;
    Ref<ui::Text> toast;
    Ref<Object> enemyPanel;
    Ref<ui::Text> enemyName;
    std::vector<Ref<EnemyCardElement>> enemyCards;
    Ref<Object> cardPanel;
    Template<MonsterCardSelection> monsterCardPrefab;
    Ref<Object> cardRoot;
    Ref<Object> attackPanel;
    Ref<DamageBonusPanel> damageBonusPanel;
    Ref<ui::Button> attackTutBtn, attackBtn;
    Ref<ui::Button> attackAdsBtn;             ///< The x3 attack.
    Ref<Object> adMark, freeMark, priceMark;  ///< What it costs.
    Ref<ui::Text> superCritCostTxt;
    Ref<MonsterSkillPanel> skill1Panel, skill2Panel;
    Ref<Object> damageBarTut;
    Ref<Object> waitPanel;
    Ref<ui::Button> pauseBtn, changeBattleSpeedBtn;
    std::vector<Ref<Object>> speedUpLevel;
    std::vector<Ref<MonsterCardSelection>> selections;
    Ref<TowerHud> towerHud;

    kit::Widget Layout();

    /// Opens the player's turn to taps, or closes it.
    void ShowAttackBtns(bool show);
    bool TakesOrders() const { return takesOrders_; }
    void InitMonsterCardSelections();
    void UpdateEnemyCard();
    /// There is one revive in a battle: this withdraws every other offer.
    void FreezeRevive();

    void SetLockingStatus(bool canUse1, bool canUse2, int skillID1, int skillID2);
    void SetUsingStatus(bool canUse1, bool canUse2);
    void SetBanStatus(bool banned);

    void ShowToast(std::string text);
    void HideToast();

    /// Applies the saved speed to time.
    void InitBattleSpeed();
    void ChangeGameSpeed(float speed);
    void ChangeSpeedUpUI(int level);

    void ShowChooseTut();
    void ShowDamageBarTut();
    void ShowTutAttack();
    void ShowSuperCritTut();
    void ShowSkillTut();

    void OnClick_NormalAtk();
    void OnClick_SpecialAtk();
    void OnClick_ChangeGameSpeed();
    void OnClick_Pause();
    void OnClick_Back();

private:
    void OnEnable() override;
    kit::Widget EnemyRow();
    kit::Widget AttackButtons();
    kit::Widget SuperCritButton();
    kit::Widget SpeedButton();
    kit::Widget TimingLesson();
    /// Moves `steps` on from the saved speed. A saved speed that is not one of the three is left alone.
    void StepSpeed(int steps);
    void SuperCrit();

    int superCritCost = 0;
    bool takesOrders_ = false;
};

}  // namespace wt

#pragma once

#include "game/ui/kit/fwd.h"

namespace wt {

class MonsterCardTowerPickup;

/// What lies over a tower fight: both sides' health, the line-up's cards, the boosters and the offer to revive.
class TowerHud : public Component {
public:
    struct Booster {
        Ref<ui::Button> button;
        Ref<Object> adMark, activeMark;

        void ShowUsed(bool used);
    };

    Ref<kit::Meter> hpPlayerTowerProgress, hpEnemyTowerProgress;
    Ref<Object> bossTowerTxt;
    std::vector<Ref<MonsterCardTowerPickup>> monsterCardPlayers;  ///< These three are by slot.
    std::vector<Ref<Object>> objDieCardPlayers;
    std::vector<Ref<Object>> reviveButtons;
    std::vector<Ref<kit::Meter>> healthBars;  ///< Over the cards, each fighter's health now.
    Booster boosterHealingTower, boosterDamageTower;
    Ref<Object> popupReviveTower;
    std::vector<Ref<MonsterCardTowerPickup>> monsterCardReviveTowers;

    kit::Widget Layout();

    void ShowTowerGameplay();
    void UpdateTowerHpTowerPlayerCur(float health, float total);
    void UpdateTowerHpTowerEnemyCur(float health, float total);
    void SetMonterDieTower(int slot);
    void ShowReviveTower();
    /// The fight is decided: nothing more can be bought, paused or sped up.
    void HideMonsterDieClickBtn();

    void OnClickReviveMonster(int slot);
    void OnClickBoosterHealing();
    void OnClickBoosterDamage();
    void OnClickCardReviveTower(int slot);
    void OnClickReviveTower();
    void OnClickLoseTower();

private:
    void Update() override;
    kit::Widget TeamCard(int slot);
    kit::Widget RevivePopup();
    void ShowRevived(int slot);
};

/// The alarm that opens a boss floor.
class BossWarning : public Component {
public:
    float timeDelayStartBattleBoss = 1.5f;

    kit::Widget Layout();

    /// `done` runs as it fades.
    void Play(Action done);

private:
    Routine IEPlay(Action done);

    Ref<ui::Group> group_;
    Ref<Object> emblem_;
    Ref<ui::Image> portrait_;
};

}  // namespace wt

#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class BattlePausePopup;
class BossWarning;
class CatchPanel;
class DefeatedPanel;
class EndTower;
class IngamePanel;
class MonsterWinPanel;
class PickupMonsterInTowerPanel;
class PickupPanel;
class TrainerWinPanel;
class VersusPanel;

/// The screen of every battle. It decides which of its panels shows, and paces the hand-overs between them.
class BattleScreen : public Component {
public:
    Ref<VersusPanel> versusPanel;
    Ref<PickupPanel> pickupPanel;
    Ref<IngamePanel> ingamePanel;
    Ref<TrainerWinPanel> trainerWinPanel;
    Ref<DefeatedPanel> defeatedPanel;
    Ref<CatchPanel> catchPanel;
    Ref<MonsterWinPanel> monsterWinPanel;
    Ref<BattlePausePopup> pausePopup;
    Ref<PickupMonsterInTowerPanel> pickupMonsterInTowerPanel;
    Ref<BossWarning> introBossTower;
    Ref<EndTower> endTower;

    kit::Widget Layout();

    /// The line-up is chosen: the fight begins.
    void ShowIngamePanel();
    void ShowWaitPanel();
    void HideWaitPanel();
    void ShowSelectionMonsterPanel();
    void HideSelectionMonsterPanel();
    void SelectMonster(int uniqueId);
    void ShowAttackPanel();
    void HideAttackPanel();

    void ShowWinPanel();
    void ShowDefeatedPanel();
    void ShowCatchPanel();
    /// After a thrown ball: the result when it caught the monster, else the choice of balls again.
    void ShowMonsterWinPanel(bool caught);
    void ReleaseMonster();

    /// The tower's line-up stands on the field: the fight begins.
    void ShowIngameTowerPanel();
    void ShowWinTower();
    void ShowLoseTower();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowTowerPicker();
    Routine IEOpening();
    void OpenAttackPanel();
    /// Swaps the fight's panel for a result, after the interstitial if one is due.
    void ShowResult(const std::string& placement, Action show);
    /// Swaps the tower's fight for its result view.
    void ShowTowerResult();
};

}  // namespace wt

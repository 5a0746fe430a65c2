/*
 * Moves a battle through its panels, switching them on and off and spacing the changes with
 * timers. Outside the tower the path runs from the versus panel to the picker, then
 * `ShowIngamePanel`, the opening routine and the monster cards, and ends in a result panel. The
 * tower has its own picker, start and end view, and skips `ShowResult`. The time scale is shared
 * by all of this: `OnEnable` sets it to 0 outside the tower, and the steps that start or end a
 * fight set it back to 1.
 */
#include "game/monsters/screens/battle_screen.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/modes/tower/fight/end_tower.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/fight/tower_hud.h"
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/arena/battle_camera_controller.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/hud/battle_pause_popup.h"
#include "game/monsters/screens/hud/damage_bonus_panel.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/monsters/screens/results/catch_panel.h"
#include "game/monsters/screens/results/result_panels.h"
#include "game/monsters/screens/versus/versus_panel.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace wt {

namespace {

constexpr float kVersusSeconds = 2.8f;
constexpr float kOpeningSeconds = 7;
constexpr float kGreetingSeconds = 2;
constexpr float kAttackPanelSeconds = 1.5f;
constexpr float kAttackPanelHideSeconds = 0.2f;
constexpr float kCatchPanelSeconds = 1.2f;
constexpr float kCaughtSeconds = 1;
constexpr float kTowerHudSeconds = 0.4f;

}  // namespace

kit::Widget BattleScreen::Layout() {
    using kit::Make;
    // Everything starts hidden, so nothing shows until `OnEnable` picks the first panel; `Into`
    // fills the references that the other methods use.
    return kit::Layer(Make<IngamePanel>().Into(ingamePanel).Hidden(), Make<VersusPanel>().Into(versusPanel).Hidden(),
                      Make<PickupPanel>().Into(pickupPanel).Hidden(), Make<CatchPanel>().Into(catchPanel).Hidden(),
                      Make<TrainerWinPanel>().Into(trainerWinPanel).Hidden().WaitsUnderTaps(),
                      Make<MonsterWinPanel>().Into(monsterWinPanel).Hidden().WaitsUnderTaps(),
                      Make<DefeatedPanel>().Into(defeatedPanel).Hidden().WaitsUnderTaps(),
                      Make<PickupMonsterInTowerPanel>().Into(pickupMonsterInTowerPanel).Hidden(),
                      Make<BossWarning>().Into(introBossTower).Hidden(),
                      Make<EndTower>().Into(endTower).Hidden().WaitsUnderTaps(),
                      Make<BattlePausePopup>().Into(pausePopup).Hidden());
}

void BattleScreen::OnEnable() {
    const BattleState& battle = BattleState::Current();
    // Outside the tower the game stands still behind the versus panel and the picker, until
    // `ShowIngamePanel` lets it run. The tower's picker opens with time running.
    Time::SetScale(battle.IsTower() ? 1 : 0);
    battle.battleController->cameraController->camIntro->SetActive(!battle.IsTower());
    if (battle.IsTower()) return ShowTowerPicker();

    versusPanel->SetActive(true);
    const auto showPickup = [this] {
        versusPanel->SetActive(false);
        pickupPanel->SetActive(true);
    };
    // With the scale at 0, a wait in game time would not end, hence the extra argument that the
    // other timers here go without.
    Timer::Schedule(this, kVersusSeconds, showPickup, true);
}

// Closed on the way out, so that no panel of this battle wakes with the screen in the next one.
void BattleScreen::OnDisable() {
    for (Object* panel : Owner().Children()) panel->SetActive(false);
}

void BattleScreen::ShowIngamePanel() {
    // Ends the freeze from `OnEnable` before the opening routine starts its waits.
    Time::SetScale(1);
    pickupPanel->SetActive(false);
    ingamePanel->SetActive(true);
    StartRoutine(IEOpening());
}

Routine BattleScreen::IEOpening() {
    const BattleState& battle = BattleState::Current();
    co_await Seconds(kGreetingSeconds);
    BattleState::Bark(battle.battleController->hasEnemyTrainer ? "TrainerGreeting" : "WildGreeting",
                      {fmt::format("<color=red>{}</color>", battle.enemyDatas.name)});
    // Waits out the rest, 7 - 2 = 5 seconds, so changing the greeting's delay does not shift the
    // moment when the cards appear.
    co_await Seconds(kOpeningSeconds - kGreetingSeconds);

    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    battle.battleController->ShowEnemyMonsterCanvas(true);
    ShowSelectionMonsterPanel();
    ingamePanel->enemyPanel->SetActive(true);
    // The catch tutorial runs without pause and speed buttons.
    ingamePanel->pauseBtn->SetActive(!other.tutCatch);
    ingamePanel->changeBattleSpeedBtn->SetActive(!other.tutCatch);
    if (other.tutBattle) ingamePanel->ShowChooseTut();
}

void BattleScreen::ShowWaitPanel() {
    ingamePanel->waitPanel->SetActive(true);
}

void BattleScreen::HideWaitPanel() {
    ingamePanel->waitPanel->SetActive(false);
}

void BattleScreen::ShowSelectionMonsterPanel() {
    ingamePanel->cardPanel->SetActive(true);
}

void BattleScreen::HideSelectionMonsterPanel() {
    ingamePanel->cardPanel->SetActive(false);
}

// Reached from a tapped or revived card. The cards are put away once the choice is made, so a
// second monster cannot be tapped while the first fights.
void BattleScreen::SelectMonster(int uniqueId) {
    BattleState::Current().SelectPlayerMonster(uniqueId);
    HideSelectionMonsterPanel();
}

void BattleScreen::ShowAttackPanel() {
    // The timer hangs on the fight's panel, which a surrender hides.
    Timer::Schedule(ingamePanel, kAttackPanelSeconds, [this] { OpenAttackPanel(); });
}

void BattleScreen::OpenAttackPanel() {
    ingamePanel->ShowAttackBtns(true);
    ingamePanel->attackPanel->SetActive(true);
    ingamePanel->damageBonusPanel->OnPlayAndShow();

    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    // At most one hint shows, and the battle tutorial comes first. While the catch tutorial is on,
    // the super crit hint is passed over, but the skill hint can still show.
    if (other.tutBattle) {
        ingamePanel->ShowDamageBarTut();
    } else if (other.tutSuperCrit && !other.tutCatch) {
        ingamePanel->ShowSuperCritTut();
    } else if (other.tutSkill) {
        ingamePanel->ShowSkillTut();
    }
}

void BattleScreen::HideAttackPanel() {
    // The bar and the buttons go at once, and the panel itself follows 0.2 seconds later.
    ingamePanel->damageBonusPanel->OnPauseAndHide();
    ingamePanel->ShowAttackBtns(false);
    Timer::Schedule(this, kAttackPanelHideSeconds, [this] { ingamePanel->attackPanel->SetActive(false); });
}

void BattleScreen::ShowResult(const std::string& placement, Action show) {
    // The swap is a callback, so the fight's panel stays up until the ad controller calls back.
    // `show` is moved into it because it has to outlive this call.
    const auto swapPanels = [this, show = std::move(show)] {
        ingamePanel->SetActive(false);
        pausePopup->SetActive(false);
        show();
        // Comes last, so the result runs at normal speed whatever scale the fight or the pause
        // popup left behind.
        Time::SetScale(1);
    };
    AdsController::Instance()->ShowInter(swapPanels, placement);
}

void BattleScreen::ShowWinPanel() {
    ShowResult("Win_Trainer", [this] {
        trainerWinPanel->SetActive(true);
        trainerWinPanel->Enable();
    });
    // Outside the callback, so the win is reported even if the ad controller has not called back
    // yet. `ShowDefeatedPanel` does the same with a loss.
    BattleEvents::WonAgainstTrainer();
}

void BattleScreen::ShowDefeatedPanel() {
    ShowResult("Defeated_Trainer", [this] {
        defeatedPanel->SetActive(true);
        defeatedPanel->Enable();
    });
    BattleEvents::Lost();
}

void BattleScreen::ShowCatchPanel() {
    ingamePanel->SetActive(false);
    Time::SetScale(1);
    Timer::Schedule(this, kCatchPanelSeconds, [this] { catchPanel->SetActive(true); });
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::firstWinMonster, "QRV_CP14");
}

void BattleScreen::ShowMonsterWinPanel(bool caught) {
    catchPanel->SetActive(false);
    Time::SetScale(1);
    // On a miss the panel has just been switched off and is switched on again, so it starts afresh
    // before it goes back to the choice of balls.
    if (!caught) {
        catchPanel->SetActive(true);
        return catchPanel->OnClick_Catch();
    }
    // The ball is spent, so the catch is the player's even if they quit before the panel, and the monster is beaten.
    const auto [species, level] = BattleState::Current().enemyDatas.monsters.back();
    // The caught monster is the last of the enemy's list, so that list must not be empty here.
    DataManager::InstanceUserData().AddMonster(species, level);
    BattleState::Current().RecordWin();
    AudioManager::Instance()->TweeningBGMusicVolumn(0, 0.3f);
    AudioManager::Instance()->PlaySoundWinBattle();
    // The result waits a second and then goes through `ShowResult`, so an ad can still come
    // between the catch and its panel. The win is already stored by then.
    Timer::Schedule(this, kCaughtSeconds, [this] {
        ShowResult("Catch_Monster", [this] {
            monsterWinPanel->SetActive(true);
            monsterWinPanel->Show(&BattleState::Current().enemyDatas);
        });
    });
    BattleEvents::WonAgainstMonster(true);
}

void BattleScreen::ShowTowerPicker() {
    // The saved line-up takes its places at once, before the stage has been set up.
    BattleState::Current().battleController->battleIsland->SetActive(true);
    pickupMonsterInTowerPanel->SetActive(true);
    // Hides by transparency rather than by switching the panel off, so the picker is already at
    // work behind the boss warning. The group is captured by value because the warning keeps a
    // copy of this lambda after the method has returned.
    const auto reveal = [group = pickupMonsterInTowerPanel->canvasGroup](bool shown) {
        group->alpha = shown ? 1 : 0;
        group->interactable = shown;
    };
    const bool isBoss = TowerScreen::Current().Floor().isBoss;
    // An ordinary floor shows the picker at once; a boss floor keeps it unseen and untouchable
    // until the warning has played.
    reveal(!isBoss);
    if (isBoss) introBossTower->Play([reveal] { reveal(true); });
}

void BattleScreen::ShowIngameTowerPanel() {
    ingamePanel->SetActive(true);
    // The battle is set up at once but starts 0.4 seconds later, right after its display has been
    // shown.
    TowerBattleController::Current().InitBattle();
    Timer::Schedule(this, kTowerHudSeconds, [this] {
        ingamePanel->towerHud->ShowTowerGameplay();
        TowerBattleController::Current().StartBattle();
    });
}

void BattleScreen::ShowTowerResult() {
    Time::SetScale(1);
    ingamePanel->SetActive(false);
}

void BattleScreen::ShowWinTower() {
    ShowTowerResult();
    endTower->ShowWinUI();
}

void BattleScreen::ShowLoseTower() {
    ShowTowerResult();
    endTower->ShowLoseUI();
}

// The other way out of the catch panel. It uses the same result panel as a catch, but with no
// enemy data, no ad and no monster added; the win is still recorded, since the monster was beaten.
void BattleScreen::ReleaseMonster() {
    catchPanel->SetActive(false);
    monsterWinPanel->SetActive(true);
    monsterWinPanel->Show(nullptr);
    BattleState::Current().RecordWin();
    BattleEvents::WonAgainstMonster(false);
}

}  // namespace wt

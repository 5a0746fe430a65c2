/*
 * Directs the player's side of a battle: it opens and closes the attack controls, turns taps into
 * attacks, and keeps the cards, skill buttons, enemy row and game speed in step with the battle.
 * ShowAttackBtns sets takesOrders_, which the attack and skill handlers test before they act, so a
 * late tap or ad callback does nothing. An attack sets or reads damageBonus in the BattleState and
 * then calls one of its attack methods. The tutorial flags in OtherDataRuntime change which
 * buttons show and what they cost, and the lesson methods point at those buttons.
 */
#include "game/monsters/screens/hud/ingame_panel.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/modes/tower/fight/tower_hud.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_selection.h"
#include "game/monsters/screens/hud/battle_pause_popup.h"
#include "game/monsters/screens/hud/damage_bonus_panel.h"
#include "game/monsters/screens/hud/enemy_card_element.h"
#include "game/monsters/screens/hud/monster_skill_panel.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {

namespace {

// StepSpeed looks the saved speed up by exact equality, which works because these values are exact
// in a float. There are as many entries as speed marks on the button.
constexpr std::array kSpeeds = {1.0f, 1.5f, 2.0f};
constexpr const char* kSuperCritPlacement = "X3_Damage_btn";
constexpr float kTimingLessonSeconds = 4;
/// The timing lesson holds every order but Attack.
constexpr const char* kAttackHint = "Tap Attack!";

BattleController& Stage() {
    return *BattleState::Current().battleController;
}

OtherDataRuntime& Other() {
    return DataManager::InstanceOtherDataRuntime();
}

void PointAt(const Ref<ui::Button>& button, const std::string& text, float textPivot) {
    GuiManager::Instance()->tut->Show(button, {}, text, textPivot);
}

}  // namespace

void IngamePanel::OnEnable() {
    for (const auto& part : {cardPanel, attackPanel, waitPanel, enemyPanel, damageBarTut}) part->SetActive(false);
    towerHud->SetActive(false);
    HideToast();
    for (const auto& button : {pauseBtn, changeBattleSpeedBtn}) {
        button->SetActive(false);
        button->interactable = true;
    }
    InitBattleSpeed();
    // A tower fight gets the reset and the speed above, but no attack buttons, cards or ad offer.
    if (BattleState::Current().IsTower()) return;

    ShowAttackBtns(false);
    InitMonsterCardSelections();
    BattleEvents::AdOffered(kSuperCritPlacement);
}

// The argument decides whether orders are taken, not whether the buttons are visible: with false
// they stay in place but cannot be pressed.
void IngamePanel::ShowAttackBtns(bool show) {
    takesOrders_ = show;
    for (const auto& button : {attackTutBtn, attackBtn, attackAdsBtn}) {
        // With tutCatch set, only attackTutBtn is active; without it, attackBtn and attackAdsBtn
        // are and attackTutBtn is not.
        button->SetActive((button == attackTutBtn) == Other().tutCatch);
        button->interactable = show;
    }
    if (Other().tutCatch) return;

    const bool free = Other().tutSuperCrit;
    // The cost is kept for OnClick_SpecialAtk, so the amount charged is the one shown on the
    // button.
    superCritCost = Stage().GetSuperCritDiamond();
    const bool canBuy = CanSpendDiamonds(superCritCost);
    // The free try goes before diamonds, and the ad is offered only when the diamonds do not
    // suffice. The tap handler follows the same order.
    freeMark->SetActive(free);
    adMark->SetActive(!free && !canBuy);
    priceMark->SetActive(!free && canBuy);
    superCritCostTxt->SetText(fmt::format("{}<sprite=0>", superCritCost));
}

void IngamePanel::OnClick_NormalAtk() {
    if (!takesOrders_) return;
    AudioManager::Instance()->PlaySoundSFX("attack_click");
    // The battle lesson keeps its picks off the saved line-up while it leads; once it is over, the team that it
    // picked is the one that the next battle starts with.
    if (std::exchange(Other().tutBattle, false)) BattleState::Screen().pickupPanel->SaveLineUp();
    BattleState& battle = BattleState::Current();
    // Stopping in a zone whose bonus equals kPerfect turns the tap into the special attack.
    battle.damageBonus == DamageBonus::kPerfect ? battle.SpecialAttack() : battle.NormalAttack();
}

void IngamePanel::OnClick_SpecialAtk() {
    if (!takesOrders_) return;
    // The exchange clears the flag, so the free super crit is given once.
    if (std::exchange(Other().tutSuperCrit, false)) return SuperCrit();
    if (TrySpendDiamonds(superCritCost)) {
        // Only a super crit bought with diamonds is counted; the free one and the one for an ad
        // are not.
        ++Stage().superCritCount;
        return SuperCrit();
    }
    AskForAd(kSuperCritPlacement, "Super crit", [this] {
        SuperCrit();
        BattleEvents::AdRewarded("Reward_Super_critical}", kSuperCritPlacement);
    });
}

void IngamePanel::SuperCrit() {
    // The ad's callback arrives later, so the turn has to be checked again. The bonus must be set
    // before the attack starts.
    if (!takesOrders_) return;
    AudioManager::Instance()->PlaySoundSFX("attack_click");
    BattleState::Current().damageBonus = DamageBonus::kSuperCrit;
    BattleState::Current().SpecialAttack();
}

void IngamePanel::SetLockingStatus(bool canUse1, bool canUse2, int skillID1, int skillID2) {
    const auto show = [](MonsterSkillPanel& panel, bool canUse, int skillID) {
        // The icon and name are set in either case, so a locked skill can be recognised too.
        // currentMonsterPlayer must be set by then.
        panel.SetIcon(skillID, Stage().currentMonsterPlayer->Id);
        canUse ? panel.SetUnlockState() : panel.SetLockState();
    };
    show(*skill1Panel, canUse1, skillID1);
    show(*skill2Panel, canUse2, skillID2);
}

void IngamePanel::SetUsingStatus(bool canUse1, bool canUse2) {
    // SetUsedState acts only on an unlocked skill, so passing false here leaves a locked one
    // locked.
    canUse1 ? skill1Panel->SetUnlockState() : skill1Panel->SetUsedState();
    canUse2 ? skill2Panel->SetUnlockState() : skill2Panel->SetUsedState();
    Other().tutSkill = false;
}

void IngamePanel::SetBanStatus(bool banned) {
    skill1Panel->SetBanState(banned);
    skill2Panel->SetBanState(banned);
}

void IngamePanel::InitMonsterCardSelections() {
    Pool::DespawnChildren(cardRoot);
    // The old cards went back to the pool, so the references to them must go before new ones are
    // added.
    selections.clear();
    for (const auto& [id, level, uniqueID] : Stage().playerIds) {
        selections.emplace_back(Pool::Spawn(monsterCardPrefab, cardRoot));
        selections.back()->Init(id, level, uniqueID);
    }
}

void IngamePanel::FreezeRevive() {
    // The flag covers the battle as a whole, and the loop updates the cards that already exist.
    BattleState::Current().canRevive = false;
    for (const auto& card : selections) card->FreezeRevive();
}

void IngamePanel::UpdateEnemyCard() {
    const std::vector<MonsterConfig>& waiting = Stage().enemyIds2;
    for (std::size_t i = 0; i < enemyCards.size(); ++i) {
        if (i < waiting.size()) {
            enemyCards[i]->Init(waiting[i].id, waiting[i].level);
        } else {
            // Places past the waiting monsters are defeated up to the size of enemyIds and vacant
            // after that. With 3 in enemyIds and 2 waiting, places 0 and 1 show monsters, 2 is
            // fainted, and 3 and 4 are vacant.
            enemyCards[i]->Init(i < Stage().enemyIds.size() ? EnemyCardElement::kDefeated : EnemyCardElement::kVacant,
                                -1);
        }
    }
    // With nobody waiting, the last name stays on show.
    if (!waiting.empty()) enemyName->SetText(DataManager::GetMonsterName(waiting[0].id, waiting[0].level));
}

void IngamePanel::ShowToast(std::string text) {
    toast->SetText(std::move(text));
    toast->SetActive(true);
}

void IngamePanel::HideToast() {
    toast->SetActive(false);
}

void IngamePanel::InitBattleSpeed() {
    // Zero steps apply the saved speed again, which also ends the standstill of the pause popup.
    StepSpeed(0);
}

void IngamePanel::OnClick_ChangeGameSpeed() {
    AudioManager::Instance()->PlaySoundBtnClick();
    StepSpeed(1);
}

void IngamePanel::StepSpeed(int steps) {
    const auto saved = std::ranges::find(kSpeeds, Other().battleSpeed);
    if (saved == kSpeeds.end()) return;
    // Wraps round after the fastest: from 2.0 at index 2, one step gives 3 % 3 = 0, which is 1.0.
    // Steps must not be negative, as the sum becomes unsigned for the remainder.
    const int level = static_cast<int>((saved - kSpeeds.begin() + steps) % kSpeeds.size());
    ChangeSpeedUpUI(level);
    ChangeGameSpeed(kSpeeds[level]);
}

void IngamePanel::ChangeGameSpeed(float speed) {
    // Saved as well as applied, so the choice is found again by the next InitBattleSpeed.
    Other().battleSpeed = speed;
    Time::SetScale(speed);
}

void IngamePanel::ChangeSpeedUpUI(int level) {
    // Lights the marks up to the level: at level 1, the first two of three.
    for (int i = 0; i < std::ssize(speedUpLevel); ++i) speedUpLevel[i]->SetActive(i <= level);
}

void IngamePanel::OnClick_Pause() {
    AudioManager::Instance()->PlaySoundBtnClick();
    BattleState::Screen().pausePopup->SetActive(true);
}

void IngamePanel::OnClick_Back() {
    GameplayManager::Instance()->ReturnFromBattle();
}

void IngamePanel::ShowChooseTut() {
    // Needs at least one card, so InitMonsterCardSelections must have run with a team that is not
    // empty.
    PointAt(selections.front()->button, "Now choose a monster and let them fight!", 0.25f);
}

void IngamePanel::ShowDamageBarTut() {
    damageBarTut->SetActive(true);
    const auto moveOn = [this] {
        // A tap may have ended the lesson before the time is up; the timer must then not point at
        // the button a second time.
        if (damageBarTut->IsActive()) ShowTutAttack();
    };
    Timer::Schedule(this, kTimingLessonSeconds, moveOn, true);
}

void IngamePanel::ShowTutAttack() {
    damageBarTut->SetActive(false);
    // Points at whichever Attack button ShowAttackBtns left active.
    PointAt(attackTutBtn->IsActive() ? attackTutBtn : attackBtn, kAttackHint, 0.5f);
}

// A super crit takes no bonus from the gauge, which stands where the hand comes in whole over the button in the
// corner: it steps aside until the tap.
void IngamePanel::ShowSuperCritTut() {
    damageBonusPanel->Owner().SetActive(false);
    GuiManager::Instance()->tut->Show(
        attackAdsBtn, [this] { damageBonusPanel->Owner().SetActive(true); }, "Super crit to cause the most damage!",
        0.75f);
}

void IngamePanel::ShowSkillTut() {
    // The lesson holds every other order until the skill is used, so it says which button that is.
    if (skill1Panel->CanUse())
        PointAt(skill1Panel->btn,
                fmt::format("You just unlocked a new skill, use it now!\nTap {}.", skill1Panel->nameTxt->PlainText()),
                0.75f);
}

}  // namespace wt

/*
 * Runs the smaller parts of the battle HUD: the bark line, the pause popup, the timing bar, the
 * enemy places and the skill buttons. They meet in the current BattleState: the timing bar and the
 * skills write damageBonus there, and skills and ways out of the battle are passed on to it. A
 * skill button is a small state machine whose state decides what is drawn and whether a tap uses
 * the skill or first asks for an ad. Orders pass only while IngamePanel::TakesOrders allows them.
 */
#include "engine/anim/animator.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/rules/battle_rules.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/hud/battle_bark_ui.h"
#include "game/monsters/screens/hud/battle_pause_popup.h"
#include "game/monsters/screens/hud/damage_bonus_panel.h"
#include "game/monsters/screens/hud/enemy_card_element.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/hud/monster_skill_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/theme.h"
#include "game/world/speech/word_writing.h"

namespace wt {

namespace {

constexpr const char* kSkillPlacement = "Skill_btn";
constexpr float kCursorSpeed = 0.9f;

// Puts names[0] in place of "{0}", names[1] in place of "{1}" and so on, at every occurrence. With
// more than three names the text comes back unchanged.
std::string FillIn(std::string text, const std::vector<std::string>& names) {
    constexpr std::size_t kMostNames = 3;
    if (names.size() > kMostNames) return text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string placeholder = fmt::format("{{{}}}", i);
        // The search goes on behind the inserted name, so a name that itself contains the
        // placeholder cannot make the loop endless. With "{0} wins" and "Bo", it resumes at 2.
        for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += names[i].size()) {
            text.replace(at, placeholder.size(), names[i]);
        }
    }
    return text;
}

}  // namespace

void BattleBarkUI::Show(std::string_view key, const std::vector<std::string>& names) {
    if (BattleState::Current().IsTower() || !IsActiveAndEnabled()) return;
    // The previous line may still be waiting to shrink or already shrinking; left running, it
    // would hide the new one.
    StopAllRoutines();
    Tweens::Kill(panel);
    panel->SetLocalScale(0.8f);
    Tweens::Scale(panel, 1, 0.2f).Ease(Ease::OutBack);
    panel->SetActive(true);
    wordWriting->Owner().Get<ui::Text>().SetText(FillIn(ConfigTables::GetDialogText(key), names));
    // The shrinking starts only when the text has been typed out, so long lines get their full
    // time.
    wordWriting->ShowTextAnimator([this] { StartRoutine(IEShrinkAway()); });
}

Routine BattleBarkUI::IEShrinkAway() {
    constexpr float kShrinkSeconds = 0.5f;
    co_await Seconds(1);
    Tweens::Scale(panel, 0, kShrinkSeconds).Ease(Ease::InBack);
    co_await Seconds(kShrinkSeconds);
    panel->SetActive(false);
}

void BattlePausePopup::OnEnable() {
    // Each way out of the popup has to set the time scale again: Continue through InitBattleSpeed,
    // which restores the saved speed, and the other two with 1.
    Time::SetScale(0);
    runAwayBtn->SetActive(!BattleState::Current().isPvP);
    surrenderBtn->SetActive(BattleState::Current().isPvP);
}

void BattlePausePopup::OnClick_Continue() {
    AudioManager::Instance()->PlaySoundBtnClose();
    SetActive(false);
    BattleState::Screen().ingamePanel->InitBattleSpeed();
}

void BattlePausePopup::OnClick_RunAway() {
    AudioManager::Instance()->PlaySoundBtnClick();
    SetActive(false);
    BattleState::Current().RunAwayInBattle();
    GameplayManager::Instance()->ReturnFromBattle();
    Time::SetScale(1);
}

void BattlePausePopup::OnClick_Surrender() {
    SetActive(false);
    BattleState::Screen().ingamePanel->SetActive(false);
    BattleState::Current().Surrender();
    Time::SetScale(1);
}

void DamageBonusPanel::OnTick_Event(int zone) {
    // A stopped cursor changes nothing, so the bonus that was set last stands.
    if (animator->speed == 0) return;
    for (int i = 0; i < std::ssize(elements); ++i) elements[i]->SetActive(i == zone);
    BattleState::Current().damageBonus = ZoneBonus(zone);
}

void DamageBonusPanel::OnPlayAndShow() {
    // The speed has to be set first, as OnTick_Event ignores calls while it is 0.
    animator->speed = kCursorSpeed;
    OnTick_Event(0);  // At once: a tap in this very frame must not find the last attack's bonus.
}

void DamageBonusPanel::OnPauseAndHide() {
    animator->speed = 0;
}

void EnemyCardElement::Init(int monsterId, int monsterLevel) {
    id = monsterId;
    level = monsterLevel;
    // Ids below kVacant are stored but leave the look as it was. Of the rest, -1 shows the fainted
    // panel, -2 neither panel, and 0 or more a monster.
    if (id < kVacant) return;
    iconPanel->SetActive(id >= 0);
    diedPanel->SetActive(id == kDefeated);
    if (id < 0) return;
    const int element = ConfigTables::GetMonsterType(id);
    backgroundImg->color = theme::Pale(theme::kElements[element], 0.45f);
    icon->sprite = AssetManager::GetMonsterIcon(id, level);
    typeIcon->sprite = AssetManager::GetGenerationAsset(element).icon;
    // Levels count from 0, so level 0 reads "Lv.1".
    levelText->SetText(fmt::format("Lv.{}", level + 1));
}

void MonsterSkillPanel::SetIcon(int skillID, int monsterId) {
    const SkillDataSO& skill = *AssetManager::GetSkillAsset(skillID);
    icon->sprite = skill.GetSkillIcon(monsterId);
    nameTxt->SetText(skill.skillName);
}

void MonsterSkillPanel::SetState(State state) {
    state_ = state;
    lockObj->SetActive(state == State::Locked);
    unlockObj->SetActive(state == State::Unlocked);
    usedObj->SetActive(state == State::Used);
    banObj->SetActive(state == State::Banned);
    // A used skill stays tappable because the tap then offers another use for an ad.
    btn->interactable = state == State::Unlocked || state == State::Used;
}

void MonsterSkillPanel::SetUsedState() {
    // Locked and banned skills keep their state, and a second call does not report the ad offer
    // again.
    if (state_ != State::Unlocked) return;
    SetState(State::Used);
    BattleEvents::AdOffered(kSkillPlacement);
}

void MonsterSkillPanel::SetBanState(bool banned) {
    // A ban only swaps Unlocked and Banned, so lifting it cannot unlock a locked skill or renew a
    // used one.
    if (state_ == State::Unlocked || state_ == State::Banned) SetState(banned ? State::Banned : State::Unlocked);
}

void MonsterSkillPanel::OnClick_Btn() {
    if (!BattleState::Screen().ingamePanel->TakesOrders()) return;
    if (state_ != State::Used) return Use(false);
    AskForAd(kSkillPlacement, "Skill again", [this] {
        Use(true);
        BattleEvents::AdRewarded(isSkill1 ? "Reward_skill_slot1}" : "Reward_skill_slot2", kSkillPlacement);
    });
}

void MonsterSkillPanel::Use(bool forced) {
    // Checked again because the ad's callback comes later, when the turn may have moved on.
    if (!BattleState::Screen().ingamePanel->TakesOrders()) return;
    AudioManager::Instance()->PlaySoundSFX("attack_click");
    // Skills ignore the timing bar: the bonus is overwritten before the skill is used.
    BattleState::Current().damageBonus = DamageBonus::kPerfect;
    BattleState::Current().UseSkill(isSkill1, forced);
}

}  // namespace wt

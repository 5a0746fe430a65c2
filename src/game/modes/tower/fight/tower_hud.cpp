/*
 * Lays out the overlay of a tower fight and the alarm for a boss floor, and keeps them in step
 * with the fight controller, which holds the real state. Layout stores references to the widgets,
 * those of the team's cards in vectors indexed by slot, so it has to run before the other methods.
 * ShowTowerGameplay then resets them for a floor, and Update copies each fighter's health into its
 * bar. A tap on a booster or a revive button only asks the controller, and the display changes in
 * the callback passed along.
 */
#include "game/modes/tower/fight/tower_hud.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_base.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

// The fade, the growth and the wait in IEPlay share this length, so the callback doesn't run while
// the alarm is still fading.
constexpr float kFadeSeconds = 0.35f;
// RevivePopup names the icon with this and OnClickCardReviveTower looks it up by the same name, so
// the two must agree.
constexpr const char* kReviveMark = "ReviveMark";

TowerBattleController& Fight() {
    return TowerBattleController::Current();
}

std::array<Ref<ui::Button>, 2> TimeButtons() {
    const IngamePanel& panel = *BattleState::Screen().ingamePanel;
    return {panel.pauseBtn, panel.changeBattleSpeedBtn};
}

// Only the bar is clamped to 0..1. The text drops the fraction, so 0.6 health left is written as 0
// while the bar still stands above empty.
void ShowHealth(Meter& bar, float health, float total) {
    bar.SetValue(Clamp01(health / total));
    bar.label->SetText(fmt::format("HP: {}/{}", DataManager::FormatNumber(static_cast<std::int64_t>(health)),
                                   DataManager::FormatNumber(static_cast<std::int64_t>(total))));
}

Widget HealthLine(const char* side, Color color, Ref<Meter>& bar) {
    return Row(Caption(side, 36).Width(130), Bar(color, 1).Height(56).Into(bar)).Gap(8).Wide();
}

Widget BoosterButton(TowerHud::Booster& booster, const char* icon, const char* text, Color color) {
    return MenuButton(icon, text, color)
        .Into(booster.button)
        .With(Icon("ad", 68).At(Anchor::TopRight, 20, 20).Into(booster.adMark))
        .With(Icon("check", 68).At(Anchor::TopRight, 20, 20).Into(booster.activeMark));
}

}  // namespace

// Each call adds one entry to each of the four vectors, so the cards have to be built in slot
// order for the index to be the slot. The revive offer lies inside the fallen cover, so it can't
// show over a living fighter. The card itself is made without a click handler; the offer takes the
// tap.
Widget TowerHud::TeamCard(int slot) {
    const Widget revive = Stack(Icon("revive", 112).At(Anchor::Top, 0, -20).Pulse(),
                                Column(Caption("Revive", 38), Icon("ad", 56)).Gap(0).At(Anchor::Bottom, 0, 14))
                              .Name("Revive")
                              .Fill()
                              .OnClick([this, slot] { OnClickReviveMonster(slot); });
    // Solid, or the card's stats would show through behind the revive offer.
    const Widget fallen = Plate(theme::kInk, 26)
                              .Fill(2)
                              .With(Icon("fainted", 90).At(Anchor::Top, 0, -32))
                              .With(revive.Into(reviveButtons));
    const Widget health = Bar(theme::kGo, 1).Size(MonsterCardBase::kWidth - 16, 30).At(Anchor::Top, 0, 26);
    return Make<MonsterCardTowerPickup>(false)
        .Into(monsterCardPlayers)
        .With(fallen.Into(objDieCardPlayers))
        .With(health.Into(healthBars));
}

Widget TowerHud::RevivePopup() {
    const auto card = [this](int slot) {
        return Make<MonsterCardTowerPickup>()
            .Into(monsterCardReviveTowers)
            .With(Icon("revive", 76).Name(kReviveMark).At(Anchor::TopLeft, -6, 6))
            .OnClick([this, slot] { OnClickCardReviveTower(slot); });
    };
    return Dialog({.title = "Revive?", .color = theme::kPink, .width = 1060}, Icon("revive", 200).Pulse(),
                  Paragraph("Your team has fallen.\nChoose a monster to fight on!"),
                  Row(Each(kTowerSlotCount, card)).Gap(20),
                  Row(Button("Give up", theme::kDanger).OnClick(this, &TowerHud::OnClickLoseTower),
                      AdButton("Revive").OnClick(this, &TowerHud::OnClickReviveTower)))
        .Name("RevivePopup");
}

Widget TowerHud::Layout() {
    const Widget health = Column(HealthLine("Enemy", theme::kDanger, hpEnemyTowerProgress),
                                 HealthLine("You", theme::kGo, hpPlayerTowerProgress));
    const Widget boosters = Row(BoosterButton(boosterHealingTower, "skill_heal", "Heal", theme::kGo)
                                    .OnClick(this, &TowerHud::OnClickBoosterHealing),
                                BoosterButton(boosterDamageTower, "skill_attack_up", "Damage", theme::kOrange)
                                    .OnClick(this, &TowerHud::OnClickBoosterDamage));
    return Layer(Plate(theme::kGlass, 40)
                     .Size(716, 164)
                     .With(health.Gap(12).Fill(16, 10, 24, 10))
                     .At(Anchor::TopLeft, theme::kMargin, -theme::kMargin)
                     .PopIn(),
                 Amount("boss", "BOSS", 56).At(Anchor::TopLeft, 48, -212).Pulse().Into(bossTowerTxt),
                 boosters.Gap(44).At(Anchor::BottomRight, -56, 350).PopIn(),
                 Row(Each(kTowerSlotCount, [this](int slot) { return TeamCard(slot); }))
                     .Gap(14)
                     .At(Anchor::Bottom, 0, 48)
                     .PopIn(),
                 RevivePopup().Order(theme::order::kLifted).Hidden().Into(popupReviveTower));
}

void TowerHud::Update() {
    const TowerBattleController& fight = Fight();
    // monsterDetails may be shorter than the row of cards or hold null; the bar then shows 0, as
    // for a fallen fighter. With 150 of 600 health it shows 0.25.
    for (int slot = 0; slot < std::ssize(healthBars); ++slot) {
        const Ref<MonsterController> monster =
            slot < std::ssize(fight.monsterDetails) ? fight.monsterDetails[slot] : nullptr;
        const bool alive = monster && monster->stillAlive;
        healthBars[slot]->SetValue(alive ? Clamp01(monster->chealth / monster->healthStat) : 0);
    }
}

// Exactly one of the two marks shows afterwards. A used booster takes no more taps until
// ShowTowerGameplay resets it.
void TowerHud::Booster::ShowUsed(bool used) {
    button->interactable = !used;
    adMark->SetActive(!used);
    activeMark->SetActive(used);
}

void TowerHud::ShowTowerGameplay() {
    for (const auto& button : TimeButtons()) button->SetActive(true);
    // Init also brings back the level that SetMonterDieTower may have hidden in an earlier fight.
    // It runs for empty slots too, with id -1, whose cards are then hidden.
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        const TowerScore& fighter = Fight().scores[slot];
        monsterCardPlayers[slot]->Init(fighter.id, fighter.level, -1);
        monsterCardPlayers[slot]->SetActive(fighter.id >= 0);
        objDieCardPlayers[slot]->SetActive(false);
    }
    boosterHealingTower.ShowUsed(false);
    boosterDamageTower.ShowUsed(false);
    bossTowerTxt->SetActive(TowerScreen::Current().Floor().isBoss);
    popupReviveTower->SetActive(false);
    SetActive(true);
}

void TowerHud::UpdateTowerHpTowerPlayerCur(float health, float total) {
    ShowHealth(*hpPlayerTowerProgress, health, total);
}

void TowerHud::UpdateTowerHpTowerEnemyCur(float health, float total) {
    ShowHealth(*hpEnemyTowerProgress, health, total);
}

// The offer depends on amountReviveMonsterCur at the moment of the call: with 0 left the card gets
// its cover but no revive button.
void TowerHud::SetMonterDieTower(int slot) {
    objDieCardPlayers[slot]->SetActive(true);
    monsterCardPlayers[slot]->HideLevel();
    reviveButtons[slot]->SetActive(Fight().amountReviveMonsterCur > 0);
}

void TowerHud::ShowRevived(int slot) {
    objDieCardPlayers[slot]->SetActive(false);
    monsterCardPlayers[slot]->ShowLevel();
    // Revives are shared by all slots, so once the count has reached 0 the offers on the other
    // fallen cards go as well. Setting this on a living fighter's card shows nothing, as the
    // button's parent cover is hidden.
    for (const auto& button : reviveButtons) button->SetActive(Fight().amountReviveMonsterCur > 0);
}

// The revive offers vanish, while the pause and speed buttons stay in view without taking taps.
void TowerHud::HideMonsterDieClickBtn() {
    for (const auto& button : reviveButtons) button->SetActive(false);
    for (const auto& button : TimeButtons()) button->interactable = false;
}

void TowerHud::OnClickReviveMonster(int slot) {
    Fight().ReviveMonster(slot, [this, slot] { ShowRevived(slot); });
}

void TowerHud::OnClickBoosterHealing() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Fight().UseBoosterHealing([this] { boosterHealingTower.ShowUsed(true); });
}

void TowerHud::OnClickBoosterDamage() {
    AudioManager::Instance()->PlaySoundBtnClick();
    Fight().UseBoosterDamage([this] { boosterDamageTower.ShowUsed(true); });
}

void TowerHud::ShowReviveTower() {
    const auto& team = Fight().scores;
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        // Only the team that fell: a place that no monster took, open or locked, has no one to bring back.
        monsterCardReviveTowers[slot]->Owner().SetActive(team[slot].id >= 0);
        monsterCardReviveTowers[slot]->Init(team[slot].id, team[slot].level, -1);
        monsterCardReviveTowers[slot]->lockObj->SetActive(false);
    }
    // The choice is made before the popup opens, so indexMonsterReviveCur is set even if the
    // player taps Revive at once. Of equals the lowest slot wins, as max_element returns the
    // first.
    const auto strongest = std::ranges::max_element(team, {}, [](const TowerScore& fighter) {
        return PowerOf(EnemyDataConfig::Monster{fighter.id, fighter.level});
    });
    OnClickCardReviveTower(static_cast<int>(strongest - team.begin()));
    popupReviveTower->SetActive(true);
}

// Runs for taps and for the preset choice alike. The chosen card shows its level and the selection
// ring; the others that hold a monster show the revive mark instead.
void TowerHud::OnClickCardReviveTower(int slot) {
    Fight().indexMonsterReviveCur = slot;
    for (int i = 0; i < kTowerSlotCount; ++i) {
        MonsterCardTowerPickup& card = *monsterCardReviveTowers[i];
        card.selectCard->SetActive(i == slot);
        i == slot ? card.ShowLevel() : card.HideLevel();
        card.Owner().FindDeep(kReviveMark)->SetActive(i != slot && card.id >= 0);
    }
}

void TowerHud::OnClickReviveTower() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The popup stays open until the callback runs, so the player can still choose or give up if
    // it doesn't come. The slot is read when the callback runs, not at the tap.
    Fight().ReviveLose([this] {
        popupReviveTower->SetActive(false);
        ShowRevived(Fight().indexMonsterReviveCur);
    });
}

void TowerHud::OnClickLoseTower() {
    AudioManager::Instance()->PlaySoundBtnClick();
    popupReviveTower->SetActive(false);
    // Lowered first, so that ShowLose already finds it false.
    Fight().canReviveEndGame = false;
    Fight().ShowLose(false);
}

Widget BossWarning::Layout() {
    const Widget emblem = Stack(Rays(1000, theme::kDanger), Icon({}, 560).Into(portrait_).PopIn(),
                                Ribbon("WARNING!", theme::kDanger).At(Anchor::Top, 0, 60).Pulse(),
                                Amount("boss", "BOSS", theme::kTextHuge).At(Anchor::Bottom, 0, -60).PopIn(0.2f));
    return Layer(Dim().Tint(Color::Hex(0x4A0F2A, 0.7f)), emblem.Size(720).Into(emblem_))
        .Alpha(1)
        .Do([this](Object& warning) { group_ = warning.Get<ui::Group>(); });
}

void BossWarning::Play(Action done) {
    const FloorData& floor = TowerScreen::Current().Floor();
    const auto [species, level] = floor.enemyDataConfig.monsters.at(floor.indexBoss.at(0));
    portrait_->sprite = AssetManager::GetMonsterIcon(species, level);
    // An earlier run left the alpha at 0 and the scale at 1.5, so both are put back before the
    // alarm shows.
    group_->alpha = 1;
    emblem_->SetLocalScale(1);
    SetActive(true);
    AudioManager::Instance()->PlaySoundSFX("thunder");
    StartRoutine(IEPlay(std::move(done)));
}

// The action is taken by value so that it lives in the coroutine across the waits. With the
// default delay it runs after 1.5 + 0.35 = 1.85 seconds, just before the alarm is hidden.
Routine BossWarning::IEPlay(Action done) {
    co_await Seconds(timeDelayStartBattleBoss);
    Tweens::Fade(group_, 0, kFadeSeconds);
    Tweens::Scale(emblem_, 1.5f, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    done();
    SetActive(false);
}

}  // namespace wt

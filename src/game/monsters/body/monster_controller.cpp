/*
 * Carries a monster's body through its roles, from follower to fighter, as the pool hands it
 * round. For a fight, `LoadData` must come before `StartBattle`, which shows the stats that it has
 * set, and `EndBattle` then undoes the callback, routines and tweens. The enable and disable hooks
 * restore whatever a former role may have left on the body. The label and the warning sign are
 * switched here so that showing the label hides the sign.
 */
#include "game/monsters/body/monster_controller.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/quality.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/time/timer.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/world_toast_panel.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

namespace {

// Only this exact level turns the blob shadows off; levels on either side keep them.
constexpr int kQualityWithoutBlobShadows = 4;
constexpr float kTowerScale = 0.85f;  // Ten monsters share a tower's field.
constexpr float kJumpBoostSeconds = 0.5f;

}  // namespace

void MonsterController::Awake() {
    BaseController::Awake();
    InitMonsterCanvas();
    Quality::Changed().Connect(this, [this](auto...) { OnQualityChange(); });
}

// Runs at each reuse from the pool, unlike `Awake`, so the look left by a former fight is cleared
// here.
void MonsterController::OnEnable() {
    ResetMaterialColor();
    skin->SetEnabled(true);
    OnQualityChange();
}

void MonsterController::ResetMaterialColor() {
    skin->tint = kWhite;
}

void MonsterController::OnDisable() {
    BaseController::OnDisable();
    // The pool may hand this body to the walking player next, or to a fight.
    isBattleTower = false;
    // Back to the narrow capsule, as the next user of the body may not be a follower.
    FitCapsuleToBody(false);
}

void MonsterController::FitCapsuleToBody(bool fit) {
    if (!characterController) return;
    // A body radius of 0.3 is kept, 0.1 is raised to 0.2 and 0.6 is cut to 0.45. The height is
    // passed back unchanged.
    const float radius = fit ? std::clamp(bodyRadius, kCapsuleRadius, kWidestFollowerRadius) : kCapsuleRadius;
    characterController->SetSize(radius, characterController->Height());
}

void MonsterController::InitMonsterCanvas() {
    warningSign->SetCharacterSign(characterSign);
    StartFollow();
}

void MonsterController::OnQualityChange() {
    blobShadow->SetActive(Quality::Level() != kQualityWithoutBlobShadows);
}

void MonsterController::StartFollow() {
    HideMonsterCanvas();
    HideWarningSign();
}

void MonsterController::DoJumpBooster(float height) {
    // Read before the doubling and captured by value, so the timer puts back the speed from before
    // the jump.
    const float usualSpeed = _bonusSpeed;
    DoJump(height);
    SetBonusSpeed(usualSpeed * 2);
    Timer::Schedule(this, kJumpBoostSeconds, [this, usualSpeed] { SetBonusSpeed(usualSpeed); });
}

void MonsterController::PlayVoiceSfx() const {
    AudioManager::Instance()->PlaySoundSFX(voiceSfx);
}

// `EndView` turns the capsule on again, so the two calls belong together.
void MonsterController::SetView(Vec3 position) {
    SetCapsuleEnabled(false);
    Owner().SetPosition(position);
    Owner().SetLocalRotation(kNoRotation);
    InitMonsterCanvas();
}

// The records are the id and then the level. `at` throws when the species has no name for the
// stage or fewer than two skills.
void MonsterController::LoadData(std::array<int, 2> records) {
    Id = records[0];
    level = records[1];
    const MonsterDataConfig& species = ConfigTables::GetMonsterDataConfig(Id);
    const int stage = ConfigTables::GetEvolutionLevel(Id, level);
    MonsterName = species.names.at(stage);
    type = ConfigTables::GetMonsterType(Id);
    rarity = species.rarity;
    skillID_1 = species.skills.at(0);
    skillID_2 = species.skills.at(1);

    attackStat = FightingAttack(ConfigTables::GetAttackStat(Id, level), level, Random::Range(kLeastAttackLuck, 1.0f));
    // Every load starts at full health.
    chealth = healthStat = ConfigTables::GetHealthStat(Id, level);
    speedStat = ConfigTables::GetSpeedStat(Id, level);
    critStat = ConfigTables::GetCritStat(Id, level);

    // Stage 0 has no skill to use, stage 1 has the first, and stage 2 has both. Each is good for
    // one use, as `UseSkill` clears its flag.
    canUseSkill_1 = stage > 0;
    canUseSkill_2 = stage > 1;
    skill0 = skill3 = skill8 = false;
    lastDamage = -1;
    attackBonus = speedBonus = 1;
    // Must follow `critStat`, from which it takes the rate.
    SetCrit();
}

void MonsterController::SetCrit() {
    crit_.Restart(ConfigTables::GetCritRate(critStat));
}

void MonsterController::StartBattle(Vec3 position, Quat rotation, float indexHp) {
    stillAlive = true;
    playerAnimator->EventCallback = [this](auto event) { AnimationEventFunc(event); };
    playerAnimator->OnBattleMode(true);
    SetCapsuleEnabled(false);
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
    const float scale = BattleState::Current().IsTower() ? kTowerScale : fightScale;
    Owner().SetLocalScale(scale);
    // Cancels the body's scale for the label, so that labels are equally large over small and
    // large monsters: in a tower 0.85 × 1 / 0.85 is 1 again.
    monsterCanvas->Owner().Parent()->SetLocalScale(1 / scale);
    monsterCanvas->OnLoad(std::trunc(healthStat), level, Id, rarity != 0, indexHp);
    ShowMonsterCanvas();

    Object& model = *playerAnimator->animRoot;
    // Only the model pops up from a fifth of its size, past full size and back; the body and its
    // label keep their scale. Unscaled time keeps the pop at 0.4 seconds whatever the game's
    // speed.
    model.SetLocalScale(0.2f);
    Tweens::Scale(model, 1, 0.4f).Ease(Ease::OutBack).Unscaled();
}

void MonsterController::EndBattle() {
    playerAnimator->EventCallback = nullptr;
    specialSkill = nullptr;
    HideMonsterCanvas();
    // Also ends a status check that is still waiting, so neither of its callbacks is called after
    // this.
    StopAllRoutines();
    Tweens::Kill(Owner());
    Tweens::Kill(playerAnimator->animRoot, true);
}

void MonsterController::ShowMonsterCanvas() {
    monsterCanvas->SetActive(true);
    HideWarningSign();
}

void MonsterController::HideMonsterCanvas() {
    monsterCanvas->SetActive(false);
}

std::string MonsterController::GetMonsterNameColor() const {
    return fmt::format("<color={}>{}</color>", BattleState::Current().isOpponent(*this) ? "red" : "blue", MonsterName);
}

// The player's own monster gets the bare coloured name. An opponent is wild in
// `BattleMode::Monster`, and belongs to the named trainer in any other mode.
std::string MonsterController::GetOwnedNameColor() const {
    const BattleState& battle = BattleState::Current();
    if (!battle.isOpponent(*this)) return GetMonsterNameColor();
    if (battle.mode == BattleMode::Monster) return "The wild " + GetMonsterNameColor();
    return fmt::format("{}'s {}", battle.enemyDatas.name, GetMonsterNameColor());
}

std::string MonsterController::GetMonsterTypeColor() const {
    return TypeColor(type);
}

std::string MonsterController::TypeColor(int element) {
    return fmt::format("<color=orange>{}</color>", ConfigTables::GetTypeName(element));
}

// Asks for the point at each call, so the text starts clear of the label as it stands now.
void MonsterController::Toast(std::string text) const {
    EffectManager::Instance()->GetWorldToastPanel(monsterCanvas->ToastPoint()).Show(std::move(text));
}

}  // namespace wt

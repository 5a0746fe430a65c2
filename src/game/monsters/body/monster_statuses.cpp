// A fighting monster's skills, and the statuses that they leave behind.

#include <algorithm>

#include "game/core/data/asset_manager.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_canvas.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/monsters/effects/effect_templates.h"
#include "game/monsters/effects/skill_templates.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/hud/ingame_panel.h"

namespace wt {

namespace {

constexpr float kLeadInSeconds = 0.5f;
constexpr float kReadingSeconds = 2;
// Three ticks of 0.0667 come to about a fifth of full health, for both the harm and the healing.
constexpr int kTicks = 3;
constexpr float kTickSeconds = 0.35f;
constexpr float kTickShare = 0.0667f;  // Of full health.
constexpr float kEchoShare = 0.5f;     // Of the damage taken: what is reflected, or drained.
constexpr float kAttackUpFactor = 1.3f;
constexpr float kSpeedUpFactor = 1.5f;

struct Announcement {
    const char* line;
    const char* sound;
};
// Indexed by status number, so the order of the rows must follow `Status`.
constexpr Announcement kAnnouncements[Status::Count] = {
    {"StunDescription", "stun"},     {"ContinuousDMGDescription", "debuff"}, {"HealDescription", "heal"},
    {"CritUpDescription", "buff"},   {"ReflectionDescription", "shield"},    {"LifestealDescription", "heal"},
    {"AttackUpDescription", "buff"}, {"SpeedUpDescription", "buff"},         {"BanSkillDescription", "debuff"}};

void ShowStatusWaking(const MonsterController& holder) {
    EffectManager::Instance()->SpawnUseSkillEffect(holder.Owner().Position() + kUp * 0.01f);
}

// `named` is whoever the line is about, which for reflection and lifesteal is the opponent and not
// the holder of the status.
void Tell(int status, const MonsterController& named) {
    EffectManager::Instance()->PlaySound(kAnnouncements[status].sound);
    BattleState::Bark(kAnnouncements[status].line, {named.GetMonsterNameColor()});
}

}  // namespace

void MonsterController::UseSkill(bool isPlayer, MonsterController& target, bool useSkill_1, bool forceUseSkill) {
    // The flag is cleared whether or not the use is forced, and before the panel is told below, so
    // the panel sees the skill as spent. Forcing lets a locked or spent skill through.
    const bool available = std::exchange(useSkill_1 ? canUseSkill_1 : canUseSkill_2, false);
    if (!available && !forceUseSkill) return;
    if (isPlayer) BattleState::Screen().ingamePanel->SetUsingStatus(canUseSkill_1, canUseSkill_2);

    const SkillDataSO& skill = *AssetManager::GetSkillAsset(useSkill_1 ? skillID_1 : skillID_2);
    HideMonsterCanvas();
    BattleState::Bark("SkillDescription",
                      {GetMonsterNameColor(), fmt::format("<color=orange>{}</color>", skill.skillName)});
    Charge(GetAttackPrefab(AttackOfSkill(skill.skillID), type), target);
    // `CheckDodge` only looks ahead, leaving the dodge to be used up by the hit itself. When the
    // target will dodge, no status is added at all, not even one that the user would put on
    // itself.
    if (!target.CheckDodge()) (skill.IsAffectYourself ? *this : target).monsterCanvas->AddSkill(skill.skillID, false);
}

void MonsterController::Healing(float amount) {
    const float healed = RoundWhole(amount);
    // The health stops at full, but the toast shows the whole amount: healing 7 at 98 of 100
    // leaves 100 and shows +7.
    chealth = RoundWhole(std::min(healthStat, chealth + healed));
    monsterCanvas->SetHealthValue(chealth, healthStat, false);
    Toast(fmt::format("+{}", healed));
}

void MonsterController::SpawnSkillFx(int id) {
    EffectManager::Instance()->SpawnEffect(GetStatusEffect(id), Owner().Position(), 3).SetRotation(Owner().Rotation());
}

void MonsterController::CheckBeforeAttackSkill(std::function<void(bool)> done, Action opponentDeath) {
    // In a turn battle the shadow has been showing the last loss until now; this lets it catch up.
    monsterCanvas->ResetShadownBar();
    StartRoutine(IECheckStatuses(std::move(done), std::move(opponentDeath)));
}

// The label's list is the only record of the statuses, and a status number is matched against the
// skill id stored there. True means that one turn was spent.
bool MonsterController::Consume(int status) {
    return monsterCanvas->UseSkill(status);
}

void MonsterController::Announce(int status) {
    ShowStatusWaking(*this);
    Tell(status, *this);
    SpawnSkillFx(status);
}

// The callbacks are taken by value, so they live in the coroutine across its waits. The order
// matters: harm comes before healing, so a monster can fall before its cure acts, and each death
// ends the check early.
Routine MonsterController::IECheckStatuses(std::function<void(bool)> done, Action opponentDeath) {
    skill0 = Consume(Status::Stun);
    // A stunned monster does not reach `Consume` here, so its crit keeps its turn for later.
    skill3 = !skill0 && Consume(Status::CritUp);
    if (skill0 || skill3) co_await IEShowStatus(skill0 ? Status::Stun : Status::CritUp);

    if (Consume(Status::ContinuousDamage)) co_await IESufferOverTime();
    // The harm over time may have beaten it, and then its remaining statuses spend no turn.
    if (!stillAlive) co_return done(true);
    if (Consume(Status::Heal)) co_await IEHealOverTime();

    // Reflection and lifesteal spend a turn only when the monster has been attacked since its last
    // check; -1 marks that it has not, while 0 still counts as an attack.
    if (lastDamage >= 0) {
        const Ref<MonsterController> opponent = BattleState::Current().GetOpponent(*this);
        if (Consume(Status::Reflection)) co_await IEReflect(opponent);
        if (!opponent->stillAlive) {
            // Cleared on this way out too, or the same damage would be echoed again at the next
            // check.
            lastDamage = -1;
            co_return opponentDeath();
        }
        if (Consume(Status::Lifesteal)) co_await IEBeDrained(opponent);
    }

    // Set anew at each check, so a bonus falls back to 1 on the first turn without its status. A
    // stunned monster spends these turns as well.
    attackBonus = Consume(Status::AttackUp) ? kAttackUpFactor : 1;
    if (attackBonus > 1) co_await IEShowStatus(Status::AttackUp);
    speedBonus = Consume(Status::SpeedUp) ? kSpeedUpFactor : 1;
    if (speedBonus > 1) co_await IEShowStatus(Status::SpeedUp);
    // Holds for this turn, until `CanUseSkill` asks and clears it.
    skill8 = Consume(Status::SkillBan);
    if (skill8) co_await IEShowStatus(Status::SkillBan);

    // Cleared before `done`, so that damage taken from then on counts towards the next check.
    lastDamage = -1;
    done(false);
}

Routine MonsterController::IEShowStatus(int status) {
    co_await Seconds(kLeadInSeconds);
    Announce(status);
    co_await Seconds(kReadingSeconds);
}

Routine MonsterController::IESufferOverTime() {
    co_await Seconds(kLeadInSeconds);
    Announce(Status::ContinuousDamage);
    for (int tick = 0; tick < kTicks; ++tick) {
        // Stops at the tick that beats it, without the closing wait; `true` marks this as its own
        // turn.
        if (GetDamage(RoundTenth(healthStat * kTickShare), true)) co_return;
        co_await Seconds(kTickSeconds);
    }
    co_await Seconds(1);
}

Routine MonsterController::IEHealOverTime() {
    co_await Seconds(kLeadInSeconds);
    Announce(Status::Heal);
    for (int tick = 0; tick < kTicks; ++tick) {
        // With 100 full health each tick is about 6.7, which `Healing` rounds to 7.
        Healing(RoundTenth(healthStat * kTickShare));
        co_await Seconds(kTickSeconds);
    }
    co_await Seconds(1);
}

// The holder was struck, and half of that goes back to the striker: 30 taken deals 15.
Routine MonsterController::IEReflect(Ref<MonsterController> opponent) {
    co_await Seconds(kLeadInSeconds);
    ShowStatusWaking(*this);
    opponent->SpawnSkillFx(Status::Reflection);
    // `false`, since the turn is the holder's and not the opponent's. The line is told only if the
    // opponent survives.
    if (!opponent->GetDamage(RoundWhole(lastDamage * kEchoShare), false)) Tell(Status::Reflection, *opponent);
    co_await Seconds(1);
}

// The status sits on the victim, and the opponent gains: 30 taken heals it by 15. `Healing` does
// the rounding, so the share is passed as it is.
Routine MonsterController::IEBeDrained(Ref<MonsterController> opponent) {
    co_await Seconds(kLeadInSeconds);
    ShowStatusWaking(*this);
    opponent->SpawnSkillFx(Status::Lifesteal);
    co_await Seconds(1);
    opponent->Healing(lastDamage * kEchoShare);
    Tell(Status::Lifesteal, *opponent);
    co_await Seconds(1);
}

}  // namespace wt

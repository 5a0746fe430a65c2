#pragma once

#include <array>
#include <span>
#include <vector>

// The numbers of a turn battle, with no scene behind them.
namespace wt {

struct SkillDataSO;

/// Multipliers on an attack.
struct DamageBonus {
    static constexpr float kPlain = 1;
    static constexpr float kGood = 1.25f;
    static constexpr float kPerfect = 1.5f;  ///< Turns an attack into the special one. Skills have it too.
    static constexpr float kSuperCrit = 3;   ///< Always crits, and cannot be dodged.
};

/// Skill ids, which are also the statuses that the skills cause.
struct Status {
    enum : int { Stun, ContinuousDamage, Heal, CritUp, Reflection, Lifesteal, AttackUp, SpeedUp, SkillBan, Count };
};

/// A monster waiting to be sent out.
struct MonsterConfig {
    int id = 0;
    int level = 0;
    int uniqueID = 0;  ///< Of the owned monster; for an opponent, its place in the line-up.
};

/// Luck without streaks: in each run of `Length()` hits exactly one, at a random place, is the lucky one.
class ChanceWindow {
public:
    void Restart(float percent);
    int Length() const { return length_; }
    bool NextIsLucky() const { return count_ == lucky_; }
    /// Counts a hit, and tells whether it was the lucky one.
    bool Count();

private:
    void BeginRun();

    int length_ = 1;
    int count_ = 0;
    int lucky_ = -1;
};

/// How hard an opponent of one `hard_mode` hits, and how long it goes easy on the player.
class EnemyTactics {
public:
    explicit EnemyTactics(int level = 0);

    int aiLevel;

    /// While true, its monster neither dodges nor crits.
    bool IsInGrace() const { return aiSpeed > 0; }
    void InitAISpeed();
    /// The damage code of its next attack, which also uses up some grace. Three attacks use each of its codes once.
    int GetXdamageValue();
    static float BonusOfCode(int code);

    struct Health {
        float current;
        float max;
        bool IsAtMost(float share) const { return current <= max * share; }
    };
    /// The percent chance that it uses a skill now.
    float SkillChance(const SkillDataSO& skill, Health own, Health target) const;
    bool ShouldUseSkill(const SkillDataSO& skill, Health own, Health target) const;
    /// Rolls against the one of three percentages that goes with its level.
    bool AiLevelSkill(int easy, int normal, int hard) const;
    /// The decision by fixed thresholds, for the first four skills.
    bool ShouldUseSkillByThreshold(int id, Health own, Health target) const;

private:
    void Shuffle();
    int Column() const { return aiLevel == 0 || aiLevel == 1 ? aiLevel : 2; }

    std::array<int, 3> xDamageEnemies{};
    std::size_t xDamageIndex = 0;
    int aiSpeed = 0;
};

/// Halves go to the even neighbour in both.
float RoundWhole(float value);
float RoundTenth(float value);

/// The attack that a body fights with; `luck` is drawn from `kLeastAttackLuck` to 1.
float FightingAttack(float attackStat, int level, float luck);
inline constexpr float kLeastAttackLuck = 0.85f;
float HitAmount(float damage, float elementFactor, bool isCrit);
/// Of the timing bar's five zones.
float ZoneBonus(int zone);

/// A world's row of the battle price table: diamonds by how many were bought before in the battle, outdoors and in
/// gyms.
struct BattlePrices {
    int world = 0;
    std::vector<int> diamondSuperCritMap, diamondSuperCritGym;
    std::vector<int> diamondReviveMap, diamondReviveGym;

    void Fields(auto& field) {
        field("world", world);
        field("diamondSuperCritMap", diamondSuperCritMap);
        field("diamondSuperCritGym", diamondSuperCritGym);
        field("diamondReviveMap", diamondReviveMap);
        field("diamondReviveGym", diamondReviveGym);
    }
};

/// Prices in diamonds, by how many were bought before in this battle; -1 when no more are for sale. `byWorld` holds
/// one row for each world from 0, and the last serves every world past it.
int SuperCritPrice(std::span<const BattlePrices> byWorld, int world, bool indoors, int bought);
int RevivePrice(std::span<const BattlePrices> byWorld, int world, bool indoors, int bought);
/// Of the battle price table.
int SuperCritPrice(int world, bool indoors, int bought);
int RevivePrice(int world, bool indoors, int bought);

/// What beating a line-up is worth; the rewards are looked up by it.
int BattlePoint(std::span<const MonsterConfig> lineUp);

}  // namespace wt

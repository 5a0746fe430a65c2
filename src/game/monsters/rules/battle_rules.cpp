/*
 * Works out the numbers of a fight: damage, chances, the computer's choices, prices and a
 * line-up's points. EnemyTactics and ChanceWindow keep state from call to call, one dealing
 * shuffled damage codes and the other placing luck within runs of counts. The free functions work
 * from their arguments and loaded tables.
 */
#include "game/monsters/rules/battle_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "game/core/data/assets/data_assets.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/data/tables/table.h"

namespace wt {

namespace {

constexpr int kHardestLevel = 3;
// One row for each level, holding codes that BonusOfCode turns into bonuses.
constexpr std::array<int, 3> kDamageCodes[] = {{0, 0, 0}, {0, 1, 2}, {1, 1, 2}, {2, 2, 2}};

// A world past the last row gets the last, a negative one the first. There must be at least one
// row.
const BattlePrices& OfWorld(std::span<const BattlePrices> byWorld, int world) {
    return byWorld[std::clamp(world, 0, static_cast<int>(byWorld.size()) - 1)];
}

/// What one purchase more costs, or -1 once all are sold.
int Price(const std::vector<int>& byPurchase, int bought) {
    return bought >= 0 && bought < std::ssize(byPurchase) ? byPurchase[bought] : -1;
}

const std::vector<BattlePrices>& PriceTable() {
    static const auto rows = LoadTable<BattlePrices>("battle_prices");
    return rows;
}

// Anything outside 0 to 3 counts as the hardest level.
int KnownLevel(int aiLevel) {
    return aiLevel >= 0 && aiLevel <= kHardestLevel ? aiLevel : kHardestLevel;
}

// Strictly greater, so 0 percent fails even on a draw of 0.
bool Roll(float percent) {
    return percent > static_cast<float>(Random::Range(0, 100));
}

}  // namespace

void ChanceWindow::Restart(float percent) {
    // Cut to a whole number: 30 percent gives runs of 3. The percentage must be above 0 and at
    // most 100.
    length_ = static_cast<int>(100 / percent);
    BeginRun();
}

bool ChanceWindow::Count() {
    // Read before the count moves on, because BeginRun draws a new lucky place.
    const bool lucky = NextIsLucky();
    if (++count_ == length_) BeginRun();
    return lucky;
}

void ChanceWindow::BeginRun() {
    lucky_ = Random::Range(0, length_);
    count_ = 0;
}

EnemyTactics::EnemyTactics(int level) : aiLevel(level), xDamageEnemies(kDamageCodes[KnownLevel(level)]) {
    Shuffle();
    InitAISpeed();
}

void EnemyTactics::InitAISpeed() {
    aiSpeed = kHardestLevel - KnownLevel(aiLevel);
}

void EnemyTactics::Shuffle() {
    xDamageIndex = 0;
    Random::Shuffle(xDamageEnemies);
}

// Codes are dealt like cards: the row is used up before it is shuffled again, which also keeps the
// index in range. Each call brings aiSpeed one nearer to 0.
int EnemyTactics::GetXdamageValue() {
    aiSpeed = std::max(aiSpeed - 1, 0);
    const int code = xDamageEnemies[xDamageIndex++];
    if (xDamageIndex == xDamageEnemies.size()) Shuffle();
    return code;
}

float EnemyTactics::BonusOfCode(int code) {
    return code == 0 ? DamageBonus::kPlain : code == 1 ? DamageBonus::kGood : DamageBonus::kPerfect;
}

float EnemyTactics::SkillChance(const SkillDataSO& skill, Health own, Health target) const {
    const SkillDataSO::Config& when = skill.config;
    // Own health is tested first, so cond2 matters only while that is above cond1.
    const auto& chances = own.IsAtMost(when.cond1)      ? when.true1
                          : target.IsAtMost(when.cond2) ? when.true2
                                                        : when.false2;
    return chances.at(Column());
}

bool EnemyTactics::ShouldUseSkill(const SkillDataSO& skill, Health own, Health target) const {
    return Roll(SkillChance(skill, own, target));
}

bool EnemyTactics::AiLevelSkill(int easy, int normal, int hard) const {
    return Roll(static_cast<float>(std::array{easy, normal, hard}[Column()]));
}

bool EnemyTactics::ShouldUseSkillByThreshold(int id, Health own, Health target) const {
    if (id == Status::Stun || id == Status::Heal) {
        const bool worthIt = own.IsAtMost(0.6f) || target.current >= target.max * 0.1f;
        return worthIt ? AiLevelSkill(20, 60, 80) : AiLevelSkill(20, 40, 60);
    }
    if (own.IsAtMost(0.5f)) return AiLevelSkill(30, 70, 100);
    return target.IsAtMost(0.5f) ? AiLevelSkill(100, 80, 50) : AiLevelSkill(50, 80, 100);
}

float RoundWhole(float value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

float RoundTenth(float value) {
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10) / 10);
}

float FightingAttack(float attackStat, int level, float luck) {
    // Level 0 leaves a third of the stat, and each level adds 0.4 percent of that: 300 at level 25
    // with luck 1 gives 100 * 1.1 = 110.
    return RoundWhole(attackStat / 3 * luck * (static_cast<float>(level + 1) * 0.004f + 0.996f));
}

float HitAmount(float damage, float elementFactor, bool isCrit) {
    // Doubled before rounding: 12.3 at a factor of 1 crits for 25, not 24.
    return RoundWhole((isCrit ? 2.0f : 1.0f) * damage * elementFactor);
}

float ZoneBonus(int zone) {
    if (zone == 0 || zone == 4) return DamageBonus::kPlain;
    return zone == 1 || zone == 3 ? DamageBonus::kGood : DamageBonus::kPerfect;
}

int SuperCritPrice(std::span<const BattlePrices> byWorld, int world, bool indoors, int bought) {
    const BattlePrices& row = OfWorld(byWorld, world);
    return Price(indoors ? row.diamondSuperCritGym : row.diamondSuperCritMap, bought);
}

int RevivePrice(std::span<const BattlePrices> byWorld, int world, bool indoors, int bought) {
    const BattlePrices& row = OfWorld(byWorld, world);
    return Price(indoors ? row.diamondReviveGym : row.diamondReviveMap, bought);
}

int SuperCritPrice(int world, bool indoors, int bought) {
    return SuperCritPrice(PriceTable(), world, indoors, bought);
}

int RevivePrice(int world, bool indoors, int bought) {
    return RevivePrice(PriceTable(), world, indoors, bought);
}

int BattlePoint(std::span<const MonsterConfig> lineUp) {
    int points = 0;
    for (const auto& [id, level, place] : lineUp) {
        // Whole-number division makes this climb in steps: 0 below level 10, 2 * 1 * 5 = 10 at
        // level 29 and 3 * 2 * 5 = 30 at level 30, doubled for a legend.
        const int veteranBonus = (level / 10) * (level / 30 + 1) * 5 * (ConfigTables::IsMonsterLegend(id) ? 2 : 1);
        points += (1 + ConfigTables::GetEvolutionLevel(id, level)) * 10 + level + 1 + veteranBonus;
    }
    return points;
}

}  // namespace wt

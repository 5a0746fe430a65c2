/*
 * Turns a species row and a level into an evolution stage, a bonus, rounded stats and one power
 * figure. Each step rests on the one before: StageAt feeds EvoBonusAt, that feeds StatAt, and
 * PowerAt multiplies stats that already carry the bonus.
 */
#include "game/core/data/tables/monster_data_config.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wt {
namespace {

/// The speed or crit at which each tier after the first begins.
constexpr std::array<float, 4> kTierStarts = {800, 2000, 3500, 5500};
constexpr std::array<float, 5> kDodgePercents = {16, 20, 25, 33.33f, 50};
constexpr std::array<float, 5> kCritPercents = {16.6f, 20, 25, 33.33f, 50};

// Counts the starts at or below the stat, so a stat equal to a start is already in the higher
// tier: 799 gives tier 0 and 800 tier 1. Results run 0..4, hence five percents for four starts.
std::size_t TierOf(float stat) {
    return std::ranges::upper_bound(kTierStarts, stat) - kTierStarts.begin();
}

}  // namespace

int MonsterDataConfig::StageAt(int level) const {
    if (level < evol1.at(kEvolLevel)) return 0;
    return level < evol2.at(kEvolLevel) ? 1 : 2;
}

// The two bonuses add up and do not compound: 25 and 50 percent make 0.75 at stage 2, so StatAt
// turns a base of 10 into 17.5 and rounds it to 18.
float MonsterDataConfig::EvoBonusAt(int level) const {
    const int stage = StageAt(level);
    float bonus = 0;
    if (stage >= 1) bonus += evol1.at(kEvolBonusPercent) / 100.0f;
    if (stage >= 2) bonus += evol2.at(kEvolBonusPercent) / 100.0f;
    return bonus;
}

float MonsterDataConfig::StatAt(const std::vector<float>& curve, int level) const {
    const float base = curve.at(level);
    return std::nearbyint(base + base * EvoBonusAt(level));
}

float MonsterDataConfig::PowerAt(int level) const {
    const float speed = StatAt(speeds, level);
    const float dodge = DodgePercent(speed) / 100 + 1;
    const float crit = CritPercent(StatAt(crits, level)) / 100 + 1;
    return std::sqrt(StatAt(hps, level) * StatAt(atks, level) * speed * dodge * crit);
}

float DodgePercent(float speed) {
    return kDodgePercents[TierOf(speed)];
}

float CritPercent(float crit) {
    return kCritPercents[TierOf(crit)];
}

}  // namespace wt

/*
 * Turns a throw into a catch or a miss: the table's percent for the ball and the monster's level
 * is multiplied by a throw count, and legends get a lower and an upper threshold on top.
 * `BeginCatch` has to come first, as it picks the table and works out the thresholds that the rest
 * reads. `Throw` then counts, rolls and, on a catch, clears the counts. Those counts live in the
 * preferences, so separate `CatchRules` objects share them, while `ballCount` belongs to the
 * object.
 */
#include "game/monsters/rules/catch_rules.h"

#include <algorithm>

#include "engine/io/storage/prefs.h"
#include "engine/math/random.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/table.h"

namespace wt {

namespace {

constexpr const char* kBallCountKeys[] = {"ball_Count_1", "ball_Count_2", "ball_Count_3"};
constexpr const char* kRareThrownKey = "rare_ball_throwed";
constexpr const char* kLegendThrownKey = "legend_ball_throwed";
constexpr int kSurePercent = 100;

// A level other than 1 or 2 shares the third key, so the index stays within the array.
const char* BallCountKey(int ballLevel) {
    return kBallCountKeys[ballLevel == BallLevel::Normal || ballLevel == BallLevel::Special ? ballLevel - 1 : 2];
}

// Normal would land on the legend key, so callers rule it out first.
const char* PityKey(int ballLevel) {
    return ballLevel == BallLevel::Special ? kRareThrownKey : kLegendThrownKey;
}

void CountUp(const char* key) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
}

}  // namespace

const BallRate::Ball& BallRate::Of(int ballLevel) const {
    return ballLevel == BallLevel::Normal ? normal : ballLevel == BallLevel::Special ? special : epic;
}

const MonsterCatchRateConfig& MonsterCatchRateConfig::Get() {
    static const MonsterCatchRateConfig config = [] {
        const auto rows = LoadTable<BallRate>("catch_rates");
        return MonsterCatchRateConfig{rows.at(0), rows.at(1)};
    }();
    return config;
}

void CatchRules::BeginCatch(int level, std::uint8_t rarity, const MonsterCatchRateConfig& tables) {
    monsterLevel = level;
    monsterRarity = rarity;
    // Whole-number division, multiplying first: level 10 gives 2 to 5 for epic balls and 7 to 15
    // for special ones.
    minLegendBallRequired = level / 4;
    maxLegendBallRequired = level / 2;
    minRareBallRequired = 3 * level / 4;
    maxRareBallRequired = 3 * level / 2;
    if (rarity <= 1) ballRate = IsLegend() ? tables.monsterLegendRate : tables.monsterNormalRate;
}

bool CatchRules::Throw(int ballLevel) {
    // Counted before the roll, so the ball in hand counts towards its own thresholds.
    if (ballLevel != BallLevel::Normal) CountUp(PityKey(ballLevel));
    CountUp(BallCountKey(ballLevel));
    ++ballCount;
    const bool caught = CanCatch(ballLevel);
    if (caught) ResetCatchRate(ballLevel);
    return caught;
}

int CatchRules::CatchRateCase(int ballLevel) const {
    if (monsterLevel < 0 || ballLevel < BallLevel::Normal || ballLevel > BallLevel::Epic) {
        return ballRate.epic.rates.back();
    }
    // Finds the first top level not below the monster's: with tops 10, 20, 30, 40, level 10 is
    // band 0, level 11 is band 1 and level 41 is band 4.
    const auto band = std::ranges::lower_bound(ballRate.ranges, monsterLevel) - ballRate.ranges.begin();
    return ballRate.Of(ballLevel).rates.at(band);
}

int CatchRules::SelectBallCount(int ballLevel) {
    return Prefs::GetInt(BallCountKey(ballLevel), 0);
}

int CatchRules::ShowCatchRate(int ballLevel) const {
    // A rate of 10 with two throws counted gives 30; nothing caps the result at 100.
    return CatchRateCase(ballLevel) * (1 + SelectBallCount(ballLevel));
}

int CatchRules::CalculateCatchRate(int ballLevel) const {
    if (!IsLegend()) return ShowCatchRate(ballLevel);
    if (ballLevel == BallLevel::Normal) return 0;
    const bool epic = ballLevel == BallLevel::Epic;
    const int thrown = Prefs::GetInt(PityKey(ballLevel), 0);
    if (thrown < (epic ? minLegendBallRequired : minRareBallRequired)) return 0;
    return thrown < (epic ? maxLegendBallRequired : maxRareBallRequired) ? ShowCatchRate(ballLevel) : kSurePercent;
}

bool CatchRules::CanCatch(int ballLevel) const {
    const int roll = Random::Range(1, kSurePercent);
    // The flag is joined with "or", so it also overrides a legend's rate of 0.
    return roll <= CalculateCatchRate(ballLevel) || DataManager::InstanceOtherDataRuntime().tutCatch;
}

void CatchRules::ResetCatchRate(int ballLevel) const {
    if (IsLegend() && ballLevel != BallLevel::Normal) Prefs::SetInt(PityKey(ballLevel), 0);
    for (const char* key : kBallCountKeys) Prefs::SetInt(key, 0);
}

}  // namespace wt

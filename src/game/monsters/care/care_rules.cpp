/*
 * Does the arithmetic of monster care: places in a card grid, portions of a feed-all, pay for a
 * release and the draw from an egg. Nothing here keeps state except the release table, which is
 * loaded on first use.
 */
#include "game/monsters/care/care_rules.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/data/assets/data_assets.h"
#include "game/core/data/tables/table.h"

namespace wt {

namespace {

constexpr int kBandLevels = 10;

}  // namespace

// The added row leaves a free place even when the last one is full: 12 entries in 4 columns give 4
// rows and 16 places, while 11 give 3 rows and 12.
int GridSlotCount(int entries, int columns, int rowsInView) {
    return std::max(rowsInView, entries / columns + 1) * columns;
}

std::vector<int> GetRemainingList(int remaining) {
    constexpr int kPortions = 5;
    // Below five units each portion is a single one, so 3 gives 1, 1, 1. Zero or less gives an
    // empty list, and a feed-all then throws nothing.
    if (remaining < kPortions) return std::vector<int>(std::max(remaining, 0), 1);
    std::vector<int> portions(kPortions, remaining / kPortions);
    // The last portion takes what the division leaves over, so that 23 goes out as 4, 4, 4, 4, 7.
    portions.back() += remaining % kPortions;
    return portions;
}

ReleaseReward CalculateReleaseReward(std::span<const ReleaseBand> bands, int stage, int level) {
    if (stage < 0 || stage >= kStageCount) return {};
    const int tableLevels = kBandLevels * static_cast<int>(bands.size());
    // Levels outside the table are held to its ends. With 3 bands, level 25 reads the band at
    // index 2, level -1 the first band and level 40 the last.
    const ReleaseBand& band = bands[std::clamp(level, 0, tableLevels - 1) / kBandLevels];
    ReleaseReward pay{band.diamonds.at(stage), band.food.at(stage), band.coins.at(stage)};
    const int steps = std::max(0, (level - tableLevels + kBandLevels - 1) / kBandLevels);
    for (const ReleaseReward& step : bands.back().past) {
        pay.diamonds += steps * step.diamonds;
        pay.food += steps * step.food;
        pay.coins += steps * step.coins;
    }
    return pay;
}

ReleaseReward CalculateReleaseReward(int stage, int level) {
    static const auto bands = LoadTable<ReleaseBand>("release_rewards");
    return CalculateReleaseReward(bands, stage, level);
}

std::string_view ReleaseEventName(int level) {
    // The bounds are in levels as the player sees them, one higher than the stored ones: level 29
    // still counts as 30, and level 30 goes to the next event.
    const int shown = level + 1;
    if (shown <= 30) return "Delete_monster_lower30";
    if (shown <= 60) return "Delete_monster_lower60";
    if (shown <= 90) return "Delete_monster_lower90";
    if (shown <= 120) return "Delete_monster_lower120";
    return {};
}

Hatchling DrawHatchling(const EggContents& egg) {
    const int id = egg.monsterIds.at(Random::Range(0, static_cast<int>(egg.monsterIds.size())));
    return {id, Random::Range(egg.levelMin, egg.levelMax)};
}

}  // namespace wt

#include "game/monsters/care/care_rules.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/core/data/assets/data_assets.h"

namespace wt {

namespace {

/// The pay for ten levels, by stage.
struct ReleaseBand {
    int diamonds[kStageCount];
    int food[kStageCount];
    int coins[kStageCount];
};

constexpr int kBandLevels = 10;
constexpr ReleaseBand kReleaseBands[] = {
    {{1, 1, 1}, {10, 12, 14}, {2, 2, 3}},
    {{2, 2, 2}, {42, 49, 56}, {7, 8, 9}},
    {{3, 3, 3}, {82, 95, 109}, {10, 11, 13}},
    {{4, 5, 6}, {84, 97, 112}, {10, 12, 13}},
    {{5, 6, 7}, {110, 128, 147}, {13, 15, 18}},
    {{7, 8, 9}, {140, 161, 186}, {17, 20, 23}},
    {{9, 10, 12}, {175, 202, 232}, {21, 25, 28}},
    {{11, 13, 15}, {231, 266, 306}, {28, 33, 38}},
    {{14, 16, 18}, {294, 339, 389}, {36, 42, 48}},
    {{17, 20, 23}, {350, 403, 463}, {43, 50, 57}},
    {{20, 23, 26}, {400, 460, 529}, {53, 61, 71}},
    {{23, 26, 30}, {450, 518, 596}, {62, 71, 82}},
    {{26, 30, 35}, {500, 575, 661}, {71, 82, 94}},
    {{29, 33, 38}, {550, 633, 728}, {80, 92, 106}},
    {{32, 37, 43}, {600, 690, 794}, {89, 102, 118}},
    {{35, 40, 46}, {650, 748, 860}, {98, 113, 130}},
    {{38, 44, 51}, {700, 805, 926}, {107, 124, 142}},
    {{41, 47, 54}, {750, 863, 992}, {116, 134, 154}},
    {{44, 51, 59}, {800, 920, 1058}, {125, 144, 166}},
    {{47, 54, 62}, {850, 978, 1125}, {134, 155, 178}},
};
constexpr int kTableLevels = kBandLevels * std::size(kReleaseBands);
/// Added for each ten levels begun past the table.
constexpr ReleaseReward kReleaseStep{.diamonds = 3, .food = 50, .coins = 9};

}  // namespace

int GridSlotCount(int entries) {
    constexpr int kColumns = 4;
    constexpr int kLeastSlots = 12;
    return std::max(kLeastSlots, entries / kColumns * kColumns + kColumns);
}

std::vector<int> GetRemainingList(int remaining) {
    constexpr int kPortions = 5;
    if (remaining < kPortions) return std::vector<int>(std::max(remaining, 0), 1);
    std::vector<int> portions(kPortions, remaining / kPortions);
    portions.back() += remaining % kPortions;
    return portions;
}

ReleaseReward CalculateReleaseReward(int stage, int level) {
    if (stage < 0 || stage >= kStageCount) return {};
    const ReleaseBand& band = kReleaseBands[std::clamp(level, 0, kTableLevels - 1) / kBandLevels];
    const int steps = std::max(0, (level - kTableLevels + kBandLevels - 1) / kBandLevels);
    return {band.diamonds[stage] + steps * kReleaseStep.diamonds, band.food[stage] + steps * kReleaseStep.food,
            band.coins[stage] + steps * kReleaseStep.coins};
}

std::string_view ReleaseEventName(int level) {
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

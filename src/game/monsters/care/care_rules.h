#pragma once

#include <string_view>
#include <vector>

namespace wt {

struct EggContents;

/// Cards in a grid of `entries`: whole rows of four, at least twelve, and always one to spare.
int GridSlotCount(int entries);

/// The portions in which a feed-all throws what a level still needs. They add up to it.
std::vector<int> GetRemainingList(int remaining);

struct ReleaseReward {
    int diamonds = 0;
    int food = 0;
    int coins = 0;

    bool operator==(const ReleaseReward&) const = default;
};

/// What letting a monster go pays. `level` counts from 0.
ReleaseReward CalculateReleaseReward(int stage, int level);
/// The analytics event of a release; empty above the last band.
std::string_view ReleaseEventName(int level);

struct Hatchling {
    int id = 0;
    int level = 0;
};

Hatchling DrawHatchling(const EggContents& egg);

}  // namespace wt

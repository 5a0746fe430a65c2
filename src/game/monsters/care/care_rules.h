#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace wt {

struct EggContents;

/// Cards in a grid of `entries`: whole rows of `columns`, at least the rows that its view shows whole, and always one
/// to spare.
int GridSlotCount(int entries, int columns = 4, int rowsInView = 3);

/// The portions in which a feed-all throws what a level still needs. They add up to it.
std::vector<int> GetRemainingList(int remaining);

struct ReleaseReward {
    int diamonds = 0;
    int food = 0;
    int coins = 0;

    bool operator==(const ReleaseReward&) const = default;
    void Fields(auto& field) {
        field("diamonds", diamonds);
        field("food", food);
        field("coins", coins);
    }
};

/// A row of the release table: what ten levels pay, by stage.
struct ReleaseBand {
    std::vector<int> diamonds, food, coins;
    /// On the last row: what each ten levels begun past the table add.
    std::vector<ReleaseReward> past;

    void Fields(auto& field) {
        field("diamonds", diamonds);
        field("food", food);
        field("coins", coins);
        field("past", past);
    }
};

/// What letting a monster go pays. `level` counts from 0; `bands` hold ten levels each, from level 0.
ReleaseReward CalculateReleaseReward(std::span<const ReleaseBand> bands, int stage, int level);
/// Of the release table.
ReleaseReward CalculateReleaseReward(int stage, int level);
/// The analytics event of a release; empty above the last band.
std::string_view ReleaseEventName(int level);

struct Hatchling {
    int id = 0;
    int level = 0;
};

Hatchling DrawHatchling(const EggContents& egg);

}  // namespace wt

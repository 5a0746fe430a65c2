/*
 * Works out finishing places and the prize row for a track. Arrivals take places in the order they
 * are recorded, and FinalPlaces fills in the rest.
 */
#include "game/minigames/race/race_rules.h"

#include <algorithm>
#include <iterator>

#include "game/core/data/tables/table.h"

namespace wt::race {

bool RecordArrival(Places& places, int lane) {
    if (places.at(lane) != 0) return false;
    places[lane] = std::ranges::max(places) + 1;
    return true;
}

Places FinalPlaces(Places arrived, float enemy1Z, float enemy2Z) {
    const int leader = enemy1Z >= enemy2Z ? 1 : 2;
    // Lanes with a place are skipped: from {0, 0, 1} with enemy 1 still running, the result is {3,
    // 2, 1}.
    for (const int lane : {leader, 3 - leader, 0}) RecordArrival(arrived, lane);
    return arrived;
}

const Reward& RewardOfTrack(std::span<const Reward> rows, int track) {
    // Raising the track to the first row's keeps prev() within the rows, which must not be empty.
    const auto after = std::ranges::upper_bound(rows, std::max(track, rows.front().track), {}, &Reward::track);
    return *std::prev(after);
}

const Reward& RewardOfTrack(int track) {
    static const auto rows = LoadTable<Reward>("race_prizes");
    return RewardOfTrack(rows, track);
}

}  // namespace wt::race

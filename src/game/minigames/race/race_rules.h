#pragma once

#include <array>
#include <span>

namespace wt::race {

inline constexpr int kLanes = 3;
/// Of the player and the two opponents: 1 to 3, or 0 for one who has not arrived.
using Places = std::array<int, kLanes>;

/// Gives a lane the next place. False when it has one already.
bool RecordArrival(Places& places, int lane);
/// Places those who did not arrive: opponents by how far they came, the player last.
Places FinalPlaces(Places arrived, float enemy1Z, float enemy2Z);

/// What a track pays: a row of the race prize table.
struct Reward {
    int track = 0;     ///< The first track that this row pays for.
    short prize1 = 0;  ///< For third place.
    short prize2 = 0;
    short prize3 = 0;  ///< For first place.
    bool isX3 = false;
    bool isGold = true;  ///< Else diamonds.

    short PrizeFor(int place) const { return place == 1 ? prize3 : place == 2 ? prize2 : prize1; }

    void Fields(auto& field) {
        field("track", track);
        field("prize1", prize1);
        field("prize2", prize2);
        field("prize3", prize3);
        field("isX3", isX3);
        field("isGold", isGold);
    }
};

/// The last row whose first track the track has reached; the first row for a track below 0. `rows` rise by track.
const Reward& RewardOfTrack(std::span<const Reward> rows, int track);
/// Of the race prize table.
const Reward& RewardOfTrack(int track);

}  // namespace wt::race

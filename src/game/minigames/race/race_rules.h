#pragma once

#include <array>

namespace wt::race {

inline constexpr int kLanes = 3;
/// Of the player and the two opponents: 1 to 3, or 0 for one who has not arrived.
using Places = std::array<int, kLanes>;

/// Gives a lane the next place. False when it has one already.
bool RecordArrival(Places& places, int lane);
/// Places those who did not arrive: opponents by how far they came, the player last.
Places FinalPlaces(Places arrived, float enemy1Z, float enemy2Z);

/// What a track pays.
struct Reward {
    short prize1 = 0;  ///< For third place.
    short prize2 = 0;
    short prize3 = 0;  ///< For first place.
    bool isX3 = false;
    bool isGold = true;  ///< Else diamonds.

    short PrizeFor(int place) const { return place == 1 ? prize3 : place == 2 ? prize2 : prize1; }
};

Reward RewardOfTrack(int track);

}  // namespace wt::race

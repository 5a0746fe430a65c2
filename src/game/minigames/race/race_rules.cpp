#include "game/minigames/race/race_rules.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace wt::race {
namespace {

/// By the first track that pays it.
const std::map<int, Reward> DictionaryReward = {{0, {5, 8, 10, true, true}},     {4, {2, 3, 5, true, false}},    //
                                                {5, {8, 10, 15, true, true}},    {9, {2, 3, 5, true, false}},    //
                                                {10, {10, 14, 20, true, true}},  {14, {2, 3, 6, false, false}},  //
                                                {15, {12, 18, 25, false, true}}, {19, {2, 3, 6, false, false}},  //
                                                {20, {14, 22, 30, false, true}}, {24, {2, 3, 6, false, false}},  //
                                                {25, {14, 22, 30, false, true}}, {29, {3, 4, 6, false, false}},  //
                                                {30, {16, 26, 35, false, true}}, {34, {3, 4, 6, false, false}},  //
                                                {35, {16, 26, 35, false, true}}, {39, {3, 5, 8, false, false}},  //
                                                {40, {16, 26, 35, false, true}}, {44, {3, 5, 8, false, false}},  //
                                                {45, {16, 26, 35, false, true}}, {49, {3, 5, 8, false, false}},  //
                                                {50, {16, 26, 35, false, true}}, {54, {3, 5, 8, false, false}},  //
                                                {55, {16, 26, 35, false, true}}, {59, {3, 5, 8, false, false}}};

}  // namespace

bool RecordArrival(Places& places, int lane) {
    if (places.at(lane) != 0) return false;
    places[lane] = std::ranges::max(places) + 1;
    return true;
}

Places FinalPlaces(Places arrived, float enemy1Z, float enemy2Z) {
    const int leader = enemy1Z >= enemy2Z ? 1 : 2;
    for (const int lane : {leader, 3 - leader, 0}) RecordArrival(arrived, lane);
    return arrived;
}

Reward RewardOfTrack(int track) {
    return std::prev(DictionaryReward.upper_bound(std::max(track, 0)))->second;
}

}  // namespace wt::race

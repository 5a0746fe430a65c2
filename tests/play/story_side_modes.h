#pragma once

#include "game/world/maps/layout/layout_enums.h"
#include "playtest/plays/story/traveller.h"

namespace wt::playtest {

/// The story's side modes, each played in the city and at the moment that a newcomer first finds it open,
/// and each checked on the records.
class SideModes {
public:
    SideModes(Driver& game, Traveller& traveller) : game_(game), traveller_(traveller) {}

    // Clover Vale

    /// The laser lock on the farm, across the west bridge from the north bank.
    void SolveTheFarmLock();
    /// A card duel and the lessons of ball sort, in the village square.
    void PlayTheVillageGames();
    /// The first track of the meadow's race.
    void RaceInTheMeadow();
    /// The first badge has opened the towers, whose lesson plays a floor, and the board, where a lap is run.
    /// One more floor is climbed, and kept over a restart.
    void PlayWhatTheBadgeOpens();

    /// Walks to a road out of town and runs it to the next city.
    void RunTheRoad(Vec2 ring);

    // Coral Quay

    /// With the rod that the beach's trainer lends.
    void FishOffThePier();
    void DigUpTheRelic();
    /// In the upper town's red hall, whose host opens ranked battles.
    void DuelInTheHall(Vec2 door);

private:
    /// Onto the nearest ring of that kind.
    void WalkToArea(SpecialAreaType kind);
    void ClimbAFloor();
    void LapTheBoard();

    Driver& game_;
    Traveller& traveller_;
};

}  // namespace wt::playtest

#pragma once

#include <array>

#include "engine/platform/date_time.h"
#include "game/modes/tower/rules/tower_data.h"

/// The towers' rules, and what they do to the saved records.
namespace wt::towers {

inline constexpr int kLadderRungs = 7;
inline constexpr int kTicketDiamonds = 10;
/// The player's slot that faces each enemy slot.
inline constexpr std::array<int, kTowerSlotCount> kFacingSlot = {4, 3, 0, 1, 2};

constexpr TowerType TypeAt(int index) {
    return static_cast<TowerType>(index + 1);
}

// Floors

/// Also the index of the floor to fight next.
int& FloorsCleared(TowerType type);
/// Whether the second city's gatekeeper has let the player pass.
bool IsStoryGateOpen();
/// `dayOfWeek` 0 is Sunday.
bool IsOpen(TowerType type, int dayOfWeek, bool storyGateOpen);
/// The index of the lowest floor on the ladder.
int LadderBottom(int cleared, int floorCount);
/// The player's slots that face no enemy.
std::vector<int> LockedSlots(const FloorData& floor);
/// The first of the enemy slots with the greatest power.
int StrongestSlot(const FloorData& floor);
/// Pays the floor's first `kinds` currencies, `times` over.
void PayFloor(const FloorData& floor, int times, int kinds = 3);
/// The picker's tab that lists a species; `All` for one that has none of its own.
TowerType GetTypeByID(int id);
/// Seconds between the attacks of a monster of that speed, before the fight's own factor.
float BaseAttackPeriod(float speed);

// Tickets

int TicketCount(TowerType type);
void AddTickets(TowerType type, int count);
/// What the tickets are topped up to each morning.
int GetTowerTicketReset(TowerType type);
/// How many can be bought a day.
int GetTowerTicketAds(TowerType type);
int TicketsBoughtToday(TowerType type);
bool CanBuyTicket(TowerType type);
void AddBoughtTicket(TowerType type);
/// Hands out the first tickets, or tops them up when that is due. Returns the time of the next top-up.
DateTime TopUpTickets(DateTime now);

// The pass

/// How a reward is kept in the purse or the bag. Not for a pet.
struct BagEntry {
    BagAssetType kind;
    int id;
};
BagEntry BagEntryOf(RewardTower reward);
int PassRowsReached(TowerType type);
bool CanClaimPass(TowerType type);
/// Grants every reached row of both tracks, and returns what that was: a total for each kind, then the pets.
std::vector<RewardPassData> ClaimPass(TowerType type);

}  // namespace wt::towers

/*
 * Works out which towers are open, what a floor pays, how tickets are handed out and what the pass
 * still owes, and writes the results straight into the player's saved data. Per-tower records are
 * reached through TowerIndex and at(), so a type with no place in them throws instead of touching
 * a neighbour. Tickets depend on TopUpTickets being called with the current time, which also
 * clears the day's purchases. The pass compares floors cleared with a claimed count for each
 * track.
 */
#include "game/modes/tower/rules/tower_rules.h"

#include <algorithm>
#include <map>

#include "game/core/data/data_manager.h"
#include "game/core/time/reset_clock.h"
#include "game/modes/tower/rules/tower_config.h"

namespace wt::towers {
namespace {

constexpr int kGateWorld = 1;
constexpr int kGatekeeper = 15;
constexpr float kCountUpSeconds = 0.5f;

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

std::vector<int>& BoughtCounts() {
    std::vector<int>& counts = DataManager::InstanceOtherDataRuntime().amountWatchAdsBuyTicketTower;
    // Brings the saved list to one count per tower, with zeros for added entries, so that at()
    // finds each tower even in a fresh record. The reference is to the saved list itself, so a
    // caller's change is kept.
    counts.resize(kTowerCount);
    return counts;
}

// The id matters only for things kept in the bag. The three currencies go by kind alone, which is
// why PayFloor can pass 0.
void Grant(BagEntry entry, int amount) {
    switch (entry.kind) {
        case BagAssetType::Food: return User().AddFood(amount, kCountUpSeconds, "");
        case BagAssetType::Coin: return User().AddCoin(amount, kCountUpSeconds, "");
        case BagAssetType::Diamond: return User().AddDiamond(amount, kCountUpSeconds, "");
        default: User().bag.AddItem(entry.id, amount);
    }
}

}  // namespace

int& FloorsCleared(TowerType type) {
    return User().indexFloor.at(TowerIndex(type));
}

bool IsStoryGateOpen() {
    return DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(kGateWorld).GetNPCDataRuntime(kGatekeeper).canPass;
}

bool IsOpen(TowerType type, int dayOfWeek, bool storyGateOpen) {
    if (type == TowerType::Leaf || type == TowerType::Legend) return true;
    const bool opensOnOddDays = type == TowerType::Water || type == TowerType::Ice;
    // On Sunday every tower is open once the gate is. Otherwise Water and Ice take the odd days
    // and the rest the even ones: on Wednesday, 3 % 2 == 1 is true, which matches Water but not
    // Fire.
    return storyGateOpen && (dayOfWeek == 0 || (dayOfWeek % 2 == 1) == opensOnOddDays);
}

int LadderBottom(int cleared, int floorCount) {
    // Keeps the current floor in the middle until the ladder meets either end of the tower. With
    // 100 floors, 10 cleared gives 7, 1 cleared gives 0, and 99 cleared gives 93 instead of 96.
    // The tower needs at least kLadderRungs floors, or the result falls below 0.
    return std::min(std::max(cleared - kLadderRungs / 2, 0), floorCount - kLadderRungs);
}

std::vector<int> LockedSlots(const FloorData& floor) {
    std::vector<int> locked;
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        // A negative monster id marks an empty enemy slot. If enemy slot 0 is empty, the player's
        // slot 4 is locked. The result follows the order of the enemy slots, so it is not sorted.
        if (floor.enemyDataConfig.monsters.at(slot).monster_id < 0) locked.push_back(kFacingSlot[slot]);
    }
    return locked;
}

int StrongestSlot(const FloorData& floor) {
    const auto& team = floor.enemyDataConfig.monsters;
    // On a tie max_element keeps the earliest. The lambda is needed because PowerOf is overloaded
    // and its bare name could not be passed.
    const auto strongest = std::ranges::max_element(team, {}, [](const auto& monster) { return PowerOf(monster); });
    return static_cast<int>(strongest - team.begin());
}

void PayFloor(const FloorData& floor, int times, int kinds) {
    // Stops at whichever is shorter, the kinds asked for or the rewards the floor has. An amount
    // of 50 with `times` 2 pays 100.
    for (int i = 0; i < kinds && i < std::ssize(floor.rewards); ++i) {
        Grant({floor.rewards[i].rewardType, 0}, times * floor.rewards[i].amount);
    }
}

TowerType GetTypeByID(int id) {
    using enum TowerType;
    constexpr TowerType kByElement[Element::Count] = {Leaf, Fire, Water, All, Ice, Electric};
    // The array is indexed by the species' element, so its order must follow Element. An id past
    // the end of the monster table also reads as All.
    return id < std::ssize(DataManager::MonsterRawDatas()) ? kByElement[DataManager::GetMonsterType(id)] : All;
}

float BaseAttackPeriod(float speed) {
    constexpr std::array kSpeedTiers = {800.0f, 2000.0f, 3500.0f, 5500.0f};
    constexpr float kPeriods[] = {2.5f, 2.475f, 2.45f, 2.425f, 2.4f};
    // upper_bound finds the first tier above the speed, so a speed equal to a tier already counts
    // as past it: 799 gives 2.5, 800 gives 2.475 and 6000 gives 2.4. The tiers must ascend, and
    // there must be one more period than tiers.
    return kPeriods[std::ranges::upper_bound(kSpeedTiers, speed) - kSpeedTiers.begin()];
}

int TicketCount(TowerType type) {
    return User().bag.GetItemCount(ItemID::Tower_Ticket.at(TowerIndex(type)));
}

void AddTickets(TowerType type, int count) {
    // A negative count takes tickets away, which is how a sweep is paid for.
    User().bag.AddItem(ItemID::Tower_Ticket.at(TowerIndex(type)), count);
}

int GetTowerTicketReset(TowerType type) {
    return type == TowerType::Legend ? 1 : 5;
}

int GetTowerTicketAds(TowerType type) {
    return type == TowerType::Legend ? 3 : 5;
}

int TicketsBoughtToday(TowerType type) {
    return BoughtCounts().at(TowerIndex(type));
}

bool CanBuyTicket(TowerType type) {
    return TicketsBoughtToday(type) < GetTowerTicketAds(type);
}

void AddBoughtTicket(TowerType type) {
    // Does not test the day's limit itself; CanBuyTicket answers that beforehand.
    ++BoughtCounts().at(TowerIndex(type));
    AddTickets(type, 1);
}

DateTime TopUpTickets(DateTime now) {
    std::string& stored = DataManager::InstanceOtherDataRuntime()._nextTimeToResetTicketTower;
    // Read before CountDown is given the stored string, so that the test sees the record as it
    // was.
    const bool firstEver = stored.empty();
    const Countdown day = CountDown(stored, now, 1);
    if (firstEver || day.restarted) {
        for (int i = 0; i < kTowerCount; ++i) {
            // The first tickets come on top of any held; later ones only fill up to the day's level.
            const int missing = GetTowerTicketReset(TypeAt(i)) - (firstEver ? 0 : TicketCount(TypeAt(i)));
            // With a daily level of 5 and 2 held, the very first run adds 5 and leaves 7, while a
            // later run adds 3 and leaves 5. With 8 held, a later run finds -3 missing and takes
            // nothing away.
            if (missing > 0) AddTickets(TypeAt(i), missing);
        }
        std::ranges::fill(BoughtCounts(), 0);
    }
    return now + day.left;
}

BagEntry BagEntryOf(RewardTower reward) {
    using enum BagAssetType;
    // In the order of RewardTower, whose value is the index. A pet would be index 9 of 9 entries,
    // so at() throws for it and callers must handle pets first.
    constexpr std::array<BagEntry, 9> kEntries = {{{Food, CurrencyID::Food},
                                                   {Coin, CurrencyID::Coin},
                                                   {Diamond, CurrencyID::Diamond},
                                                   {Item, ItemID::Normal_Chest},
                                                   {Item, ItemID::Epic_Chest},
                                                   {Item, ItemID::Legend_Chest},
                                                   {Item, ItemID::Ball_0},
                                                   {Item, ItemID::Ball_1},
                                                   {Item, ItemID::Ball_2}}};
    return kEntries.at(static_cast<int>(reward));
}

int PassRowsReached(TowerType type) {
    // Row i is reached once i + 1 floors are cleared. The cap keeps the result usable as a bound
    // on the rows when a tower has more floors than its pass has rows.
    return std::min<int>(FloorsCleared(type), TowerConfig::GetRewardPassData(type).size());
}

bool CanClaimPass(TowerType type) {
    // The claimed record is a count, so 3 claimed with 5 reached means rows 3 and 4 wait. A
    // negative record never counts as waiting.
    const auto waits = [&](int claimed) { return claimed >= 0 && claimed < PassRowsReached(type); };
    return waits(User().indexFloorPassFreeClaimed.at(TowerIndex(type))) ||
           waits(User().indexFloorPassPremiumClaimed.at(TowerIndex(type)));
}

std::vector<RewardPassData> ClaimPass(TowerType type) {
    std::map<RewardTower, int> totals;
    std::vector<RewardPassData> pets;
    const auto collect = [&](int& claimed, auto track) {
        for (int row = claimed; row >= 0 && row < PassRowsReached(type); ++row) {
            for (const RewardPassData& reward : TowerConfig::GetRewardPassData(type)[row].*track) {
                if (reward.type == RewardTower::Pet) {
                    pets.push_back(reward);
                } else {
                    // Equal kinds are merged over rows and tracks: 100 food in one row and 150 in
                    // another become a single grant of 250. Pets stay apart because each has its
                    // own species and level.
                    totals[reward.type] += reward.amount;
                }
            }
        }
        claimed = FloorsCleared(type);
    };
    collect(User().indexFloorPassFreeClaimed.at(TowerIndex(type)), &RewardPassDataFloor::freeReward);
    collect(User().indexFloorPassPremiumClaimed.at(TowerIndex(type)), &RewardPassDataFloor::premiumReward);

    using enum RewardTower;
    std::vector<RewardPassData> granted;
    // This order is also the order of the returned list, with balls before boxes, unlike the enum.
    // A kind that no row held reads as 0 from the map and is skipped.
    for (const auto kind : {Food, Gold, Diamond, BallNormal, BallSpecial, BallEpic, BoxNormal, BoxEpic, BoxLegend}) {
        if (totals[kind] <= 0) continue;
        Grant(BagEntryOf(kind), totals[kind]);
        granted.push_back({kind, totals[kind]});
    }
    for (const RewardPassData& pet : pets) {
        // Rewards count a pet's level from 1 and AddMonster is given one less, so level 5 is
        // passed as 4.
        User().AddMonster(pet.idPet, pet.amount - 1);
        granted.push_back(pet);
    }
    return granted;
}

}  // namespace wt::towers

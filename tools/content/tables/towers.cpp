/*
 * Turns the short plans in the "towers" table into full towers, in place. ExpandTowers reads each
 * row as a Plan, then builds a battle floor and a reward pass row for each floor number. Both
 * builders take their levels from LevelOn and their food and coin amounts from Pay, so a change to
 * either shifts battles and rewards together. Afterwards the cells hold a TowerData, no longer a
 * Plan, so the expansion can run once per load.
 */
#include <cmath>

#include "content/tables/table.h"
#include "engine/io/json/record_json.h"
#include "game/modes/tower/rules/tower_data.h"

namespace wt::content {
namespace {

/// A tower as it is written.
struct Plan {
    TowerType type = TowerType::All;
    int floors = 0;
    // `levels` is the level on the first floor and on the top one; the other three list species,
    // used in turn.
    std::vector<int> levels, guards, bosses, pets;
    float bounty = 1;
    bool gifts = false;

    void Fields(auto& field) {
        field("type", type);
        field("floors", floors);
        field("levels", levels);
        field("guards", guards);
        field("bosses", bosses);
        field("pets", pets);
        field("bounty", bounty);
        field("gifts", gifts);
    }
};

constexpr int kBossPeriod = 5;
constexpr int kPetPeriod = 10;
// Slots count from 0. FilledSlots has to include this one on every multiple of kBossPeriod.
constexpr int kBossSlot = 3;
constexpr int kFirstArena = 100;
constexpr float kCoinsPerFood = 1.3f;

// Starts over when the list runs out: turn 7 of 5 species gives the one at index 2.
int InTurn(const std::vector<int>& species, int turn) {
    return species.at(turn % species.size());
}

/// The climb starts gently, and steepens. Floors count from 1, here and below.
int LevelOn(const Plan& plan, int floor) {
    // Runs from 0 on floor 1 to 1 on the top floor. Halfway, the curve gives 0.5 * 0.8 = 0.4, so
    // levels 10 to 50 stand at 26 there.
    const float height = static_cast<float>(floor - 1) / static_cast<float>(plan.floors - 1);
    return static_cast<int>(std::lround(std::lerp(plan.levels[0], plan.levels[1], height * (0.6f + 0.4f * height))));
}

/// About two level-ups of one monster at the floor's level, in fives.
int Pay(const Plan& plan, int floor, float factor) {
    const auto level = static_cast<float>(LevelOn(plan, floor));
    // Dividing by 5 before rounding keeps the pay a multiple of 5: level 10 with bounty and factor
    // 1 gives 49, which pays 50.
    return 5 * static_cast<int>(std::lround((16 + 3 * level + 0.03f * level * level) * plan.bounty * factor / 5));
}

std::vector<int> FilledSlots(int floor) {
    if (floor <= 10) return {0, 1, kBossSlot};
    if (floor < 20 && floor % kBossPeriod != 0) return {0, 1, 2, 4};
    return {0, 1, 2, kBossSlot, 4};
}

FloorData MakeFloor(const Plan& plan, int floor) {
    const int level = LevelOn(plan, floor);
    FloorData data;
    data.isBoss = floor % kBossPeriod == 0;
    data.enemyDataConfig.arena_id = kFirstArena + TowerIndex(plan.type);
    auto& team = data.enemyDataConfig.monsters;
    team.assign(kTowerSlotCount, {-1, 0});
    for (const int slot : FilledSlots(floor)) {
        // Moving on by three turns a floor varies the guards: floor 1 starts at turn 0, floor 2 at
        // turn 3.
        team[slot] = {InTurn(plan.guards, 3 * (floor - 1) + slot), level + (slot == kBossSlot)};
    }
    if (data.isBoss) {
        const int boss = InTurn(plan.bosses, floor / kBossPeriod - 1);
        data.indexBoss = {kBossSlot};
        // Replaces the guard placed above, so this must follow the loop. At level 20 the boss has
        // 20 + 3 + 2 = 25, and its gift copy 11.
        team[kBossSlot] = {boss, level + 3 + level / 8};
        if (plan.gifts) data.rewardMonsters = {{boss, level / 2 + 1}};
    }
    const float size = data.isBoss ? 2 : 1;
    data.rewards = {{BagAssetType::Food, Pay(plan, floor, size)},
                    {BagAssetType::Coin, Pay(plan, floor, size * kCoinsPerFood)},
                    {BagAssetType::Diamond, static_cast<int>((data.isBoss ? 5 : 1) * plan.bounty) + floor / 10}};
    return data;
}

RewardPassDataFloor MakePassRow(const Plan& plan, int floor) {
    using enum RewardTower;
    const RewardPassData food{Food, Pay(plan, floor, 0.5f)};
    const RewardPassData gold{Gold, Pay(plan, floor, 0.5f * kCoinsPerFood)};
    const RewardPassData diamonds{Diamond, 2 + floor / 10};
    // Tested before the boss period, because each multiple of 10 is also a multiple of 5.
    if (floor % kPetPeriod == 0) {
        const RewardPassData pet{Pet, LevelOn(plan, floor) * 3 / 4 + 1, InTurn(plan.pets, floor / kPetPeriod - 1)};
        return {{food, gold, {BoxEpic, 1}}, {pet, {floor < 30 ? BoxEpic : BoxLegend, 1}, {BallEpic, 1}, diamonds}};
    }
    if (floor % kBossPeriod == 0) return {{food, {BoxNormal, 1}}, {gold, {BallSpecial, 1}, diamonds}};
    if (floor % 2 == 0) return {{gold}, {food, {BallNormal, 1}}};
    return {{food}, {gold, diamonds}};
}

}  // namespace

void ExpandTowers(Tables& tables) {
    if (tables["attack_types"].rows.size() != tables["monsters"].rows.size()) {
        tables["attack_types"].rows.at(0).where.Fail("every species needs an attack type");
    }
    for (Row& row : tables["towers"].rows) {
        Plan plan;
        ReadJson(row.cells, plan);
        TowerData tower;
        tower.type = plan.type;
        for (int floor = 1; floor <= plan.floors; ++floor) {
            // Both lists grow together, so index floor - 1 means the same floor in each.
            tower.floors.push_back(MakeFloor(plan, floor));
            tower.pass.push_back(MakePassRow(plan, floor));
        }
        row.cells = Json::Parse(ToJson(tower));
    }
}

}  // namespace wt::content

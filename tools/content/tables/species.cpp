/*
 * Expands each species from a few written numbers into the full row of per-level curves.
 * ExpandSpecies reads a row's cells into a Species, checks it, records a model reference for each
 * stage, and replaces the cells with the result of Expand. It works in place and needs the cells
 * as written, so it runs once per table, before references are checked.
 */
#include <cmath>

#include "content/tables/table.h"
#include "engine/io/json/record_json.h"
#include "game/core/data/tables/monster_data_config.h"

namespace wt::content {
namespace {

/// A species as it is written: its stats at level 0, and how dear it is to raise.
struct Species {
    struct Stage {
        std::string name;
        std::string description;

        void Fields(auto& field) {
            field("name", name);
            field("description", description);
        }
    };

    int id = 0;
    std::string type;
    float attack = 0;
    float health = 0;
    float speed = 0;
    float crit = 0;
    std::vector<int> skills;
    std::vector<int> evolves;
    float appetite = 1;
    bool legend = false;
    std::vector<Stage> stages;

    void Fields(auto& field) {
        field("id", id);
        field("type", type);
        field("attack", attack);
        field("health", health);
        field("speed", speed);
        field("crit", crit);
        field("skills", skills);
        field("evolves", evolves);
        field("appetite", appetite);
        field("legend", legend);
        field("stages", stages);
    }
};

constexpr int kFirstBonusPercent = 15;
constexpr int kSecondBonusPercent = 20;
constexpr float kFirstEvolutionCoins = 60;
constexpr float kSecondEvolutionDiamonds = 20;
/// Every fifth level is paid in coins.
constexpr int kCoinLevelPeriod = 5;
constexpr float kCoinsPerFood = 1.5f;

/// Stats double by level 10 and cross the last dodge and crit tier near the last level.
float Growth(int level) {
    // The factor is 1 at level 0, so the written stats hold there unchanged; it is 2.025 at level
    // 10 and about 53 at level 299.
    return 1 + 0.1f * level + 0.00025f * level * level;
}

/// Battles raise attack by this much again, so health follows, and a fight lasts three to five hits at any level.
float HealthGrowth(int level) {
    return Growth(level) * (1 + 0.004f * level);
}

float FoodCost(int level) {
    return 3 + 1.6f * level + 0.02f * level * level;
}

// std::lround rounds halves away from zero: at level 0 with appetite 1, food costs 3 and coins
// 4.5, which becomes 5.
int Price(float amount) {
    return static_cast<int>(std::lround(amount));
}

MonsterDataConfig Expand(const Species& species) {
    // evol1 and evol2 each hold the level, the bonus percent and the price. An appetite of 1.5
    // raises the first price from 60 to 90.
    MonsterDataConfig row{
        .id = species.id,
        .type = species.type,
        .rarity = species.legend,
        .skills = species.skills,
        .evol1 = {species.evolves.at(0), kFirstBonusPercent, Price(kFirstEvolutionCoins * species.appetite)},
        .evol2 = {species.evolves.at(1), kSecondBonusPercent, Price(kSecondEvolutionDiamonds * species.appetite)}};
    for (const Species::Stage& stage : species.stages) {
        row.names.push_back(stage.name);
        row.descriptions.push_back(stage.description);
    }
    for (int level = 0; level < kLevelCount; ++level) {
        const float food = FoodCost(level) * species.appetite;
        // Levels 4, 9, 14 and so on get -1 instead of a food price. The coin price is filled in at
        // every level, so that the lists stay aligned by level. It comes from the unrounded food:
        // 9.72 at level 4 with appetite 1 gives 14.58, stored as 15.
        row.foods.push_back((level + 1) % kCoinLevelPeriod == 0 ? -1 : Price(food));
        row.coins.push_back(Price(food * kCoinsPerFood));
        row.atks.push_back(std::round(species.attack * Growth(level)));
        row.hps.push_back(std::round(species.health * HealthGrowth(level)));
        row.speeds.push_back(std::round(species.speed * Growth(level)));
        row.crits.push_back(std::round(species.crit * Growth(level)));
    }
    return row;
}

}  // namespace

void ExpandSpecies(Table& monsters) {
    std::set<std::string> names;
    for (Row& row : monsters.rows) {
        Species species;
        ReadJson(row.cells, species);
        if (species.evolves.at(0) >= species.evolves.at(1)) row.where.Fail("the second evolution must come later");
        for (std::size_t stage = 0; stage < species.stages.size(); ++stage) {
            const std::string& name = species.stages[stage].name;
            // The set spans the whole table, so a name may not return in another stage or in
            // another species.
            if (!names.insert(name).second) row.where.Fail("the name {} is used twice", name);
            // Stages count from 0: species 12 with two stages needs the models monsters/12-0 and
            // monsters/12-1.
            monsters.references.push_back({kModels, fmt::format("monsters/{}-{}", species.id, stage), row.where});
        }
        // The written cells are dropped entirely, while row.where stays, so later checks still
        // point at the source line.
        row.cells = Json::Parse(ToJson(Expand(species)));
    }
}

}  // namespace wt::content

/*
 * Answers questions about a species by its id, from a monster table that is loaded on first use
 * and then kept for the whole run. Most lookups go through Species, which throws for an unknown
 * id, and leave the arithmetic to MonsterDataConfig. Element names and damage factors come from
 * constant arrays here that share the order of the Element indices, so a change to that order must
 * reach both.
 */
#include <algorithm>
#include <array>

#include "game/core/data/tables/config_tables.h"
#include "game/core/data/tables/table.h"

namespace wt {
namespace {

constexpr std::array<std::string_view, Element::Count> kElementNames = {"Grass", "Fire", "Water",
                                                                        "Ghost", "Ice",  "Electric"};
constexpr std::array kLegends = {22, 23, 24, 25, 31};

// clang-format off
/// By the attacker's element, then the defender's.
constexpr std::array<std::array<float, Element::Count>, Element::Count> kElementFactors = {{
    // Grass Fire  Water Ghost Ice   Electric
    {1.0f, 0.5f, 1.5f, 1.0f, 1.0f, 1.0f},  // Grass
    {1.5f, 1.0f, 0.5f, 1.0f, 1.5f, 1.0f},  // Fire
    {0.5f, 1.5f, 1.0f, 1.0f, 0.5f, 1.0f},  // Water
    {1.2f, 1.2f, 1.2f, 1.0f, 1.2f, 1.0f},  // Ghost
    {1.0f, 0.5f, 1.5f, 1.0f, 1.0f, 1.0f},  // Ice
    {0.5f, 1.0f, 1.5f, 1.0f, 1.0f, 0.5f},  // Electric
}};
// clang-format on

const MonsterDataConfig& Species(int id) {
    return RowById(ConfigTables::MonsterRawDatas(), id, "species");
}

// The member pointer selects the curve, so the four stat getters share one path and all return
// values with the evolution bonus, unlike GetStat.
float StatOf(int id, int level, std::vector<float> MonsterDataConfig::*curve) {
    const MonsterDataConfig& species = Species(id);
    return species.StatAt(species.*curve, level);
}

}  // namespace

const std::vector<MonsterDataConfig>& ConfigTables::MonsterRawDatas() {
    static const auto rows = LoadTable<MonsterDataConfig>("monsters");
    return rows;
}

// The shared empty row is static, so the returned reference stays valid; its id is 0 and its
// vectors are empty, so at() on them throws.
const MonsterDataConfig& ConfigTables::GetMonsterDataConfig(int id) {
    static const MonsterDataConfig empty;
    const MonsterDataConfig* row = FindRow(MonsterRawDatas(), &MonsterDataConfig::id, id);
    return row ? *row : empty;
}

int ConfigTables::GetEvolutionLevel(int id, int level) {
    return Species(id).StageAt(level);
}

const std::string& ConfigTables::GetMonsterName(int id, int level) {
    return Species(id).names.at(GetEvolutionLevel(id, level));
}

// A type that matches no element name gives 0, the same index as Grass. An unknown species ends
// there too, through the empty row.
int ConfigTables::GetMonsterType(int id) {
    const auto name = std::ranges::find(kElementNames, GetMonsterDataConfig(id).type);
    return name == kElementNames.end() ? 0 : static_cast<int>(name - kElementNames.begin());
}

std::string ConfigTables::GetTypeName(int index) {
    return index >= 0 && index < Element::Count ? std::string(kElementNames[index]) : "";
}

// Decided by kLegends alone, without the table or its rarity column, so an unknown id gives false
// and does not throw.
bool ConfigTables::IsMonsterLegend(int id) {
    return std::ranges::count(kLegends, id) > 0;
}

// The kind is checked before the level is used, so an unknown kind gives 0 even at a level outside
// the curves; an unknown species still throws.
float ConfigTables::GetStat(int id, int level, int kind) {
    const MonsterDataConfig& species = Species(id);
    const std::array curves = {&species.atks, &species.hps, &species.speeds, &species.crits};
    return kind >= 0 && kind < std::ssize(curves) ? curves[kind]->at(level) : 0;
}

float ConfigTables::GetEvoStat(int id, int level) {
    return Species(id).EvoBonusAt(level);
}

float ConfigTables::GetHealthStat(int id, int level) {
    return StatOf(id, level, &MonsterDataConfig::hps);
}

float ConfigTables::GetAttackStat(int id, int level) {
    return StatOf(id, level, &MonsterDataConfig::atks);
}

float ConfigTables::GetCritStat(int id, int level) {
    return StatOf(id, level, &MonsterDataConfig::crits);
}

float ConfigTables::GetSpeedStat(int id, int level) {
    return StatOf(id, level, &MonsterDataConfig::speeds);
}

float ConfigTables::CalculateMonsterPower(int id, int level) {
    return id < 0 ? 0 : Species(id).PowerAt(level);
}

ConfigTables::LevelCost ConfigTables::GetCost(int id, int level) {
    const MonsterDataConfig& species = Species(id);
    return {static_cast<float>(species.foods.at(level)), static_cast<float>(species.coins.at(level))};
}

// One currency at most is set: coins at stage 0, diamonds at stage 1. At stage 2 both are 0, which
// means that no evolution is left, not that the next one is free.
ConfigTables::EvoCost ConfigTables::GetEvoCost(int id, int level) {
    const MonsterDataConfig& species = Species(id);
    const int stage = species.StageAt(level);
    return {.coin = stage == 0 ? species.evol1.at(MonsterDataConfig::kEvolCost) : 0,
            .diamond = stage == 1 ? species.evol2.at(MonsterDataConfig::kEvolCost) : 0};
}

// The order of arguments matters: Fire (1) attacking Grass (0) gives 1.5, the reverse 0.5. A
// negative index becomes a huge unsigned one, so at() throws for it too.
float ConfigTables::GetCouterValue(int attackerElement, int defenderElement) {
    return kElementFactors.at(attackerElement).at(defenderElement);
}

}  // namespace wt

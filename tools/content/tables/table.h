#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/source.h"
#include "engine/io/json/json.h"

namespace wt::content {

/// Levels of every species, counted from 0.
inline constexpr int kLevelCount = 300;

/// The pseudo-tables that icon and model names refer to.
inline constexpr const char* kIcons = "icons";
inline constexpr const char* kModels = "models";

/// A cell that names something elsewhere, checked once everything has been read.
struct Reference {
    std::string table;
    std::string key;
    Location where;
};

struct Row {
    Json cells;
    Location where;
};

struct Table {
    std::vector<Row> rows;
    std::set<std::string> keys;  ///< The values of its key column.
    std::vector<Reference> references;
    bool packed = false;  ///< Written as a zlib stream of {"Items":[...]}.
};

using Tables = std::map<std::string, Table>;

/// Reads the sources of one table; exactly one of them declares the columns.
Table ReadTable(const std::vector<Line>& sources);

/// Turns the few numbers of each species into the row that the game loads, with its curves over all levels.
void ExpandSpecies(Table& monsters);

/// Turns the few numbers of each tower into its floors and its pass.
void ExpandTowers(Tables& tables);

/// Refuses achievements that nothing in the game can complete. Needs the expanded species.
void CheckAchievements(const Table& achievements, const Table& monsters);

}  // namespace wt::content

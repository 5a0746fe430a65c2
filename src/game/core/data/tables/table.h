#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json/record_json.h"

namespace wt {

/// Hands the JSON of a compiled table to `read`. A failure throws with the table's name.
void ReadTable(std::string_view name, const std::function<void(const Json& rows)>& read);

/// How many tables have been read since the program started. Each read parses a file, which a tap cannot afford.
int TablesRead();

/// The rows of content/tables/<name>.table. A column that `Row::Fields` lacks is an error.
/// Tables never change, so keep the result: `static const auto rows = LoadTable<Row>("name");`.
template <class Row>
std::vector<Row> LoadTable(std::string_view name) {
    std::vector<Row> rows;
    ReadTable(name, [&](const Json& json) { ReadJson(json, rows, {.ignoreNulls = true, .rejectUnknownKeys = true}); });
    return rows;
}

/// The first row whose member has that value, or null: `FindRow(rows, &Row::id, 7)`.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, auto member, const auto& key) {
    for (const Row& row : rows) {
        if (row.*member == key) return &row;
    }
    return nullptr;
}

/// The row with that `id`; throws std::out_of_range, naming `what` was sought, when there is none.
template <class Row>
const Row& RowById(const std::vector<Row>& rows, int id, std::string_view what) {
    if (const Row* row = FindRow(rows, &Row::id, id)) return *row;
    throw std::out_of_range(std::string("no ").append(what).append(" has the id ").append(std::to_string(id)));
}

}  // namespace wt

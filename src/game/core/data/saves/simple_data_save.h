#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json/record_json.h"

/// One save file: a zlib stream of JSON text, replaced atomically. A failure is a warning and a false result.
/// Safe on any thread, as long as two never touch one file at once.
namespace wt::SimpleDataSave {

/// Runs a file operation; its failure is a warning and a false result.
bool Attempt(const std::function<void()>& action);

bool SaveText(std::string_view json, const std::string& path);
/// Hands the file's text to `read`. False when the file is missing, or unreadable, or `read` throws;
/// in the last two cases a copy of the file is kept.
bool LoadText(const std::string& path, const std::function<void(std::string_view json)>& read);
/// True when the file is gone, or was never there.
bool DeleteData(const std::string& path);

template <class Record>
bool SaveData(const Record& record, const std::string& path) {
    return SaveText(ToJson(record), path);
}

template <class Record>
std::optional<Record> LoadData(const std::string& path) {
    std::optional<Record> record;
    LoadText(path, [&](std::string_view json) { record = FromJson<Record>(json); });
    return record;
}

template <class Record>
bool SaveArrayData(const std::vector<Record>& records, const std::string& path) {
    return SaveText(ToJsonArray(records), path);
}

template <class Record>
std::optional<std::vector<Record>> LoadArrayData(const std::string& path) {
    std::optional<std::vector<Record>> records;
    LoadText(path, [&](std::string_view json) { records = FromJsonArray<Record>(json); });
    return records;
}

}  // namespace wt::SimpleDataSave

#pragma once

// The shop's timers are kept in the preference store, as compressed JSON. Include this from .cpp files only.

#include <optional>

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/prefs.h"
#include "engine/platform/date_time.h"

namespace wt {

/// Nothing when the key is missing, or when its text or one of the given date fields does not decode.
template <class Record, class... Dates>
std::optional<Record> LoadPackedRecord(std::string_view key, Dates... dateFields) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const auto isDate = [](const std::string& date) {
        return date.empty() || DateTime::FromBinaryText(date) != DateTime::MinValue();
    };
    try {
        Record record = FromJson<Record>(Zlib::DecompressFromBase64(text));
        if (!(isDate(record.*dateFields) && ...)) throw IoError("a date is damaged");
        return record;
    } catch (const std::exception& error) {
        Log::Warning("the preference {} is unreadable ({}); starting it afresh", key, error.what());
        return std::nullopt;
    }
}

template <class Record>
void SavePackedRecord(std::string_view key, Record record) {
    Prefs::SetString(key, Zlib::CompressToBase64(ToJson(record)));
}

}  // namespace wt

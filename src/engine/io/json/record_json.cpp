/*
 * The parts of Reader that need no template: finding a member, checking an integer's range and
 * refusing unknown keys.
 */
#include "engine/io/json/record_json.h"

#include <fmt/core.h>

#include <algorithm>

namespace wt::record_json {

void Reader::ReadMember(std::string_view key, void* target, void (*read)(Reader& member, void* target)) {
    const Json* json = json_.Find(key);
    if (!json) return;
    // Noted before the null check, so that an ignored null still counts as a known key.
    if (options_.rejectUnknownKeys) membersRead_.push_back(json);
    if (options_.ignoreNulls && json->IsNull()) return;
    try {
        Reader member(*json, options_);
        read(member, target);
    } catch (const JsonError& error) {
        // Each nested record adds its key in front, giving "position: x: ..." for a fault in x.
        throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

std::int64_t Reader::IntegerWithin(std::int64_t min, std::int64_t max) const {
    const std::int64_t value = json_.AsInt64();
    if (value < min || value > max) throw JsonError(fmt::format("{} is out of range", value));
    return value;
}

void Reader::RejectUnknownKeys() const {
    if (!options_.rejectUnknownKeys) return;
    for (const auto& [key, member] : json_.AsObject()) {
        // Compares addresses within the same Json object, not key text.
        if (std::ranges::count(membersRead_, &member) == 0) throw JsonError(fmt::format("unknown field \"{}\"", key));
    }
}

}  // namespace wt::record_json

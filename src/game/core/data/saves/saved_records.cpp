/*
 * Maps each save file to its record, and turns that record into JSON text or replaces it with one
 * read from text.
 */
#include "game/core/data/saves/saved_records.h"

#include "engine/io/json/record_json.h"

namespace wt {

// The action gets the shared pointer itself by reference, which is what lets Replace swap the
// record.
void SavedRecords::Visit(SaveFile file, auto action) {
    switch (file) {
        case SaveFile::User: return action(user);
        case SaveFile::World: return action(world);
        case SaveFile::Transform: return action(transform);
        case SaveFile::SpecialArea: return action(specialArea);
        case SaveFile::Daily: return action(daily);
        case SaveFile::Achievement: return action(achievements);
        case SaveFile::Other: return action(other);
    }
}

std::string SavedRecords::TextOf(SaveFile file) {
    std::string text;
    Visit(file, [&](const auto& record) { text = ToJson(*record); });
    return text;
}

void SavedRecords::Replace(SaveFile file, std::string_view text) {
    Visit(file, [&]<class Record>(std::shared_ptr<Record>& record) {
        auto fresh = std::make_shared<Record>();
        ReadJson(Json::Parse(text), *fresh);
        // Reached only after parsing and reading have succeeded, so a throw leaves the old record
        // in use.
        replaced_.push_back(std::exchange(record, std::move(fresh)));
    });
}

}  // namespace wt

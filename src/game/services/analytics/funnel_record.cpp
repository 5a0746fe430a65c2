/*
 * Keeps the analytics record as one JSON text under a single preference key. The rank methods save
 * at once, while a change to a plain field lasts beyond this run only if the caller runs Save.
 */
#include "game/services/analytics/funnel_record.h"

#include "engine/core/diagnostics/log.h"
#include "engine/io/json/record_json.h"
#include "engine/io/storage/prefs.h"

namespace wt {
namespace {

constexpr const char* kRecordKey = "Firebase_checkpoint_event";

}  // namespace

FirebaseCached FirebaseCached::Load() {
    const std::string text = Prefs::GetString(kRecordKey);
    try {
        if (!text.empty()) return FromJson<FirebaseCached>(text);
    } catch (const JsonError& error) {
        Log::Warning("the funnel record starts afresh: {}", error.what());
    }
    return {};
}

void FirebaseCached::Save() const {
    Prefs::SetString(kRecordKey, ToJson(*this));
}

void FirebaseCached::InitRank(int count) {
    // Adds to the ranks already there: two calls with 5 leave 10 entries.
    reachedRank.insert(reachedRank.end(), count, false);
    Save();
}

void FirebaseCached::ResetRank() {
    reachedRank.assign(reachedRank.size(), false);
    Save();
}

}  // namespace wt

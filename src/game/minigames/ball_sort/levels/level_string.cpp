/*
 * Supplies level and challenge texts from three sources: built-in content, texts saved in the
 * prefs, and downloads. Both kinds run through the same functions, with a Series holding their
 * keys, paths and limits. Reading loops a number into the available range, tries the saved text
 * for numbers past the built-in ones, and falls back to built-in content. Prefetching starts
 * downloads that save a playable text and raise the stored maximum, which in turn widens the range
 * for later reads.
 */
#include "game/minigames/ball_sort/levels/level_string.h"

#include <algorithm>

#include "engine/io/json/record_json.h"
#include "engine/io/net/http.h"
#include "engine/io/storage/content.h"
#include "engine/io/storage/prefs.h"
#include "game/minigames/ball_sort/levels/level_json.h"
#include "vendors/vendors.h"

namespace wt::ballsort {
namespace {

constexpr int kDownloadsAtOnce = 5;
constexpr Http::Limits kDownloadLimits{.bytes = 16 * 1024};

// Guards the limits that the board and the themes rely on: 1 to kMostTubes tubes, a capacity with
// a tube picture, and colours with a ball picture. A colour of 12 fails, as the indexes end at 11.
bool FitsTheBoard(const LevelJson& level) {
    if (level.cotCount < 1 || level.cotCount > kMostTubes || level.cots.empty()) return false;
    const auto capacity = std::ssize(level.cots.front().hoops);
    const auto hasPicture = [](int color) { return color >= 0 && color < kColorCount; };
    return capacity >= 1 && capacity <= kMostHeight && std::ranges::all_of(level.cots, [&](const CotJson& cot) {
               return std::ranges::all_of(cot.hoops, hasPicture);
           });
}

// Malformed JSON counts as unplayable instead of throwing at the caller.
bool IsPlayable(const std::string& text) {
    try {
        return FitsTheBoard(FromJson<LevelJson>(text));
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

struct LevelString::Series {
    const char* name;
    int loopStart;
    int builtIn;
    int prefetchWindow;
    const char* maxKey;
    const char* textKeyPrefix;
    const char* urlPrefix;
    std::string (*file)(int number);

    int Looped(int number, int last) const {
        // With loopStart 30 and last 73, number 74 gives 30 + 1 % 43 = 31, and 116 gives 30 again.
        // `last` must be greater than loopStart, or the remainder divides by zero; maxCached keeps
        // it at builtIn or more, which is above loopStart in both series.
        return number <= last ? number : loopStart + (number - last) % (last - loopStart);
    }
    std::string TextKey(int number) const { return textKeyPrefix + std::to_string(number); }
};

// The key names are where players' downloads are stored, so renaming one loses sight of the texts
// already saved.
const LevelString::Series LevelString::kLevels{
    .name = "Level",
    .loopStart = MIN_LEVEL_LOOP,
    .builtIn = MIN_LEVEL_CACHE,
    .prefetchWindow = 20,
    .maxKey = "max_level_cache",
    .textKeyPrefix = "level_data_",
    .urlPrefix = "ballsortdata%2Flevel%2FLevel",
    .file = LevelFile,
};

const LevelString::Series LevelString::kChallenges{
    .name = "Challenge",
    .loopStart = MIN_CHALLENGE_LOOP,
    .builtIn = MIN_CHALLENGE_CACHE,
    .prefetchWindow = 5,
    .maxKey = "max_challenge_cache",
    .textKeyPrefix = "level_data_c_",
    .urlPrefix = "ballsortdata%2Fchallenge%2FLevelc",
    .file = ChallengeFile,
};

std::string LevelString::read(const Series& series, int number) {
    if (number < 1) return {};
    const int looped = series.Looped(number, maxCached(series));
    Log::Debug("file {}", series.file(looped));
    if (looped > series.builtIn) {
        Log::Debug("file content null");
        // A saved text is tested again on reading, so a missing or unusable one falls through to
        // the built-in content.
        if (std::string stored = Prefs::GetString(series.TextKey(looped)); IsPlayable(stored)) return stored;
    }
    // Downloads end in any order, so there can be gaps below the maximum. A built-in text fills them.
    return Content::Read(series.file(series.Looped(looped, series.builtIn)));
}

void LevelString::prefetch(const Series& series, int number) {
    const int last = maxCached(series);
    // At a maximum of 73, level 52 is 21 away and requests nothing, while level 53 is 20 away and
    // requests 74 to 78. If the player is already past the maximum, counting starts from the
    // player's number instead.
    if (last - number > series.prefetchWindow) return;
    for (int i = 1; i <= kDownloadsAtOnce; ++i) StartRoutine(download(series, std::max(last, number) + i));
}

// The routine keeps a reference to the series across its wait, which holds because both series are
// static.
Routine LevelString::download(const Series& series, int number) {
    if (Vendors::Get().settings.levelUrl.empty()) co_return;
    Log::Debug("Request{}Data {}", series.name, number);
    const auto response = Http::Get(url(series, number), kDownloadLimits);
    co_await Until([&] { return response->done; });
    if (!response->Ok()) {
        Log::Debug("{}{}.txt: Error: {}", series.urlPrefix, number, response->error);
        co_return;
    }
    Log::Debug("{}{}.txt:\nReceived: {}", series.urlPrefix, number, response->body);
    // An unplayable reply is dropped and the maximum stays, so a later prefetch can ask for the
    // same number again.
    if (IsPlayable(response->body)) save(series, number, response->body);
}

std::string LevelString::url(const Series& series, int number) {
    return fmt::format("{}{}{}.txt", Vendors::Get().settings.levelUrl, series.urlPrefix, number);
}

void LevelString::save(const Series& series, int number, const std::string& text) {
    Prefs::SetString(series.TextKey(number), text);
    // This goes last, as it also calls Prefs::Save, which then covers the text set above.
    raiseMaxCached(series, number);
    Log::Debug("Save{}String {}", series.name, number);
}

int LevelString::maxCached(const Series& series) {
    // The built-in count is the floor, so a fresh install or an old, lower stored value still
    // offers all built-in texts.
    return std::max(Prefs::GetInt(series.maxKey), series.builtIn);
}

void LevelString::raiseMaxCached(const Series& series, int number) {
    Prefs::SetInt(series.maxKey, std::max(number, maxCached(series)));
    Prefs::Save();
}

}  // namespace wt::ballsort

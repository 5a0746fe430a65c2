/*
 * Reads and writes single save files as compressed JSON, turning exceptions into warnings and
 * false results so that callers need no handling of their own.
 */
#include "game/core/data/saves/simple_data_save.h"

#include "engine/core/diagnostics/log.h"
#include "engine/io/storage/compression.h"
#include "engine/io/storage/files.h"

namespace wt::SimpleDataSave {
namespace {

/// For a file and for its text alike: some hundred times a full profile.
constexpr std::size_t kLimitBytes = 8 << 20;

}  // namespace

bool Attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

bool SaveText(std::string_view json, const std::string& path) {
    return Attempt([&] { Files::WriteAtomic(path, Zlib::Compress(json)); });
}

bool LoadText(const std::string& path, const std::function<void(std::string_view json)>& read) {
    try {
        const std::optional<std::string> bytes = Files::Read(path, kLimitBytes);
        // The limit is applied again here because a small file can unpack to a very large text.
        // The reader runs inside the try, so text that it rejects is treated like a damaged file.
        if (bytes) read(Zlib::Decompress(*bytes, kLimitBytes));
        return bytes.has_value();
    } catch (const std::exception& error) {
        Files::KeepUnreadable(path, error.what());
        return false;
    }
}

bool DeleteData(const std::string& path) {
    return Attempt([&] { Files::Remove(path); });
}

}  // namespace wt::SimpleDataSave

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/storage/io_error.h"

/// Whole-file operations. Failures throw IoError. Safe on any thread, as long as two never touch one file at once.
namespace wt::Files {

inline constexpr std::size_t kDefaultLimitBytes = 64 << 20;

bool Exists(const std::string& path);
/// The file's bytes, or nothing when there is no such file. A file above the limit is a failure.
std::optional<std::string> Read(const std::string& path, std::size_t limitBytes = kDefaultLimitBytes);
/// Replaces the file, creating its folder when needed. A failure or a kill leaves the old version whole.
void WriteAtomic(const std::string& path, std::string_view bytes);
/// Removing a file that is not there succeeds.
void Remove(const std::string& path);
/// Creates the folder and its missing parents.
void CreateFolder(const std::string& path);
/// Logs a warning that the file cannot be read, and keeps a copy of it under its name plus ".bad". Never throws.
void KeepUnreadable(const std::string& path, std::string_view reason);

/// The steps of WriteAtomic, in order.
enum class WriteStep { CreateFolder, Open, Write, Flush, Rename, FlushFolder };

/// For tests: while it lives, `hook` runs before every step of every write, on the writing thread.
/// Throwing IoError from it makes that step fail.
class FaultInjection {
public:
    using Hook = std::function<void(WriteStep step, const std::string& path)>;

    explicit FaultInjection(Hook hook);
    ~FaultInjection();
    FaultInjection(const FaultInjection&) = delete;
    FaultInjection& operator=(const FaultInjection&) = delete;

private:
    Hook hook_;
};

}  // namespace wt::Files

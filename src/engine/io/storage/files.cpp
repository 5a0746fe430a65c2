/*
 * Reads, replaces and deletes whole files through POSIX calls, turning failures into IoError.
 * WriteAtomic writes a temporary file, flushes it and renames it over the target, so a reader
 * finds either the old content or the new. Reach announces each of its steps to a hook that tests
 * can install.
 */
#include "engine/io/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/diagnostics/log.h"

namespace wt::Files {
namespace {

namespace fs = std::filesystem;

/// Global because it must reach the worker threads; null outside tests.
std::atomic<const FaultInjection::Hook*> faultHook = nullptr;

// The default argument takes errno at the moment of the call, so call this straight after the
// failed operation, before anything else can change errno.
[[noreturn]] void Fail(std::string_view verb, const std::string& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw IoError(fmt::format("cannot {} {}: {}", verb, path, error.message()));
}

class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from leaking into programs started by this process. The mode
    // matters only when the file is created.
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

// Runs just before the step it names, so an exception from the hook takes the same path as a real
// failure there.
void Reach(WriteStep step, const std::string& path) {
    if (const FaultInjection::Hook* hook = faultHook) (*hook)(step, path);
}

void WriteAndFlush(const std::string& temporary, std::string_view bytes, const std::string& path) {
    Reach(WriteStep::Open, path);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) Fail("write", path);

    Reach(WriteStep::Write, path);
    // write may accept only part of the bytes, so the rest is offered again; a call interrupted by
    // a signal (EINTR) is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(written);
    }

    Reach(WriteStep::Flush, path);
    // Must come before the rename, or a power cut could leave the final name pointing at data that
    // never reached the disk.
    if (fsync(file.Number()) != 0) Fail("write", path);
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path, std::size_t limitBytes) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        // Only a missing file gives an empty result; one that exists but cannot be opened throws.
        if (errno == ENOENT) return std::nullopt;
        Fail("read", path);
    }
    std::string bytes;
    for (;;) {
        char chunk[1 << 15];
        const ssize_t count = read(file.Number(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) bytes.append(chunk, count);
        if (bytes.size() > limitBytes) Fail("read", path, std::make_error_code(std::errc::file_too_large));
    }
}

void WriteAtomic(const std::string& path, std::string_view bytes) {
    // Made absolute first, because a bare name such as "save.json" has an empty parent path.
    const std::string folder = fs::absolute(path).parent_path();
    // In the same folder as the target, since rename cannot cross file systems.
    const std::string temporary = path + ".tmp";
    Reach(WriteStep::CreateFolder, path);
    CreateFolder(folder);
    try {
        WriteAndFlush(temporary, bytes, path);
        Reach(WriteStep::Rename, path);
        if (rename(temporary.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (...) {
        // The target is untouched at this point, so removing the temporary file restores the state
        // before the call.
        unlink(temporary.c_str());
        throw;
    }
    // The rename outlives a power cut only once the folder is flushed. Some file systems refuse that, harmlessly.
    Reach(WriteStep::FlushFolder, path);
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.IsOpen()) fsync(directory.Number());
}

void Remove(const std::string& path) {
    // A file that is already gone counts as deleted.
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("create the folder", path, error);
}

void KeepUnreadable(const std::string& path, std::string_view reason) {
    std::error_code error;
    // Overwrites an earlier .bad copy and leaves the original in place. A failed copy only changes
    // the warning.
    fs::copy_file(path, path + ".bad", fs::copy_options::overwrite_existing, error);
    Log::Warning("{} is unreadable ({}); {}", path, reason,
                 error ? "no copy could be kept: " + error.message() : "a copy is kept as .bad");
}

FaultInjection::FaultInjection(Hook hook) : hook_(std::move(hook)) {
    // Points into this object, so the destructor must clear it before hook_ dies.
    faultHook = &hook_;
}

FaultInjection::~FaultInjection() {
    faultHook = nullptr;
}

}  // namespace wt::Files

/*
 * Sends warnings and errors to the newest `Capture`, or to stderr when there is none; debug lines,
 * unless muted, go to stderr. Live captures form a chain through `outer_`, headed by `capture`,
 * and one mutex guards the chain and the collected lines.
 */
#include "engine/core/diagnostics/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace wt::Log {
namespace {

std::mutex mutex;
std::atomic<bool> debugMuted = true;
Capture* capture = nullptr;

std::string_view Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Debug && debugMuted) return;
    const std::scoped_lock lock(mutex);
    if (capture && level != Level::Debug) {
        (level == Level::Error ? capture->errors_ : capture->warnings_).emplace_back(line);
        return;
    }
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

void SetDebugMuted(bool muted) {
    debugMuted = muted;
}

bool IsDebugMuted() {
    return debugMuted;
}

Capture::Capture() {
    const std::scoped_lock lock(mutex);
    outer_ = std::exchange(capture, this);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    // Captures must end in the reverse order of their making, or the head would point at the wrong
    // one.
    capture = outer_;
}

std::vector<std::string> Capture::TakeErrors() {
    const std::scoped_lock lock(mutex);
    return std::exchange(errors_, {});
}

std::vector<std::string> Capture::TakeWarnings() {
    const std::scoped_lock lock(mutex);
    return std::exchange(warnings_, {});
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows to learn the type, so this must run inside a catch block; with no exception
        // being handled the program terminates.
        throw;
    } catch (const std::exception& exception) {
        Error("{}: {}", where, exception.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

}  // namespace wt::Log

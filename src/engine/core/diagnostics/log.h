#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The log. Safe to call from any thread.
namespace wt::Log {

enum class Level { Debug, Warning, Error };

void Write(Level level, std::string_view line);

/// Chatter that release builds mute.
template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

/// Trouble that the game expects and handles, such as an unreadable save.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A fault in the program. Never muted, and fails any test that is running.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Debug lines start muted.
void SetDebugMuted(bool muted);
bool IsDebugMuted();

/// Collects warnings and errors in place of printing them for as long as it lives. The newest capture wins.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

private:
    friend void Write(Level level, std::string_view line);

    Capture* outer_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

/// Logs the exception being handled as an error that names `where`.
void CurrentException(std::string_view where);

/// Runs `action`; an exception that leaves it is logged as an error and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        CurrentException(where);
    }
}

}  // namespace wt::Log

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The preference store: typed values by key, kept as one flat JSON object. Writes are cheap enough for every frame.
/// It writes its file about a second after a change, at focus loss and at the end of the run.
/// Until it is opened it lives in memory only. Main thread only.
namespace wt::Prefs {

/// Loads the file and writes there from now on. An unreadable file is set aside and the store starts empty; a value
/// that is neither a number nor a text is dropped with a warning, and the file as it was kept beside it.
void Open(const std::string& path);
/// Writes pending changes now; a failure is a warning and is tried again later.
void Save();
/// The file, or nothing while the store lives in memory only.
const std::string& Path();

/// The text that the file lacks, and how many changes it holds.
struct Pending {
    std::string text;
    std::uint64_t changes = 0;
};
/// Nothing when the file holds every change, or while the store lives in memory only.
std::optional<Pending> PendingText();
/// The file now holds the text of a `Pending` that held `changes`.
void NoteWritten(std::uint64_t changes);
/// From now on the store asks `write` whenever it would write its file, and writes nothing by itself, not even at
/// focus loss: `write` puts the pending text in place together with the files that must agree with it, and tells
/// `NoteWritten`. With `now` it does so before it returns, as `Save` promises; else it may finish on a worker.
/// An empty one gives the writing back to the store.
void HandWritingTo(std::function<void(bool now)> write);

/// A key that is missing gives the fallback. So does one that holds another type, which is dropped with a warning.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace wt::Prefs

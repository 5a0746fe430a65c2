#pragma once

#include <string>
#include <string_view>

/// The preference store: typed values by key, kept as one flat JSON object. Writes are cheap enough for every frame.
/// It writes its file about a second after a change, at focus loss and at the end of the run.
/// Until it is opened it lives in memory only. Main thread only.
namespace wt::Prefs {

/// Loads the file and writes there from now on. An unreadable file is set aside and the store starts empty.
void Open(const std::string& path);
/// Writes pending changes now; a failure is a warning and is tried again later.
void Save();

/// A key that is missing, or holds another type, gives the fallback.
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

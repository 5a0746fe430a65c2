#pragma once

#include <string>
#include <string_view>
#include <vector>

/// File helpers of the content compiler. A failure throws an error that names the file.
namespace wt::content {

std::string ReadFile(const std::string& path);

/// Creates missing folders. A file that already holds `bytes` is left untouched.
void WriteIfChanged(const std::string& path, std::string_view bytes);

/// The sorted paths of all files at or below `folder` that end in `extension` (".map"); none if there is no such
/// folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);

/// "maps/meadow.map" gives "meadow".
std::string FileStem(const std::string& path);

}  // namespace wt::content

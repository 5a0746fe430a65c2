#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The compiled content, in the folder `content` beside the binary. Names are relative to it: "icons/coin.svg".
namespace wt::Content {

/// The full path, whether or not the file exists.
std::string Path(std::string_view name);

bool Exists(std::string_view name);

/// The file's bytes. Throws an error that names the file when it is missing.
std::string Read(std::string_view name);

/// Throws, naming the first, when a file that the build made is missing or has another size.
void RequireAll();

/// The sorted names, without folder or extension, of the files in `folder`.
std::vector<std::string> List(std::string_view folder);

}  // namespace wt::Content

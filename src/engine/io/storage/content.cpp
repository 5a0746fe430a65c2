/*
 * Finds and reads the files in the content folder beside the running binary, and checks them
 * against the manifest. All access goes through Path, so the working directory plays no part.
 */
#include "engine/io/storage/content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wt::Content {

namespace fs = std::filesystem;

std::string Path(std::string_view name) {
    // Resolved once, on first use, through Linux's link to the running executable.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    return root / name;
}

bool Exists(std::string_view name) {
    std::error_code error;
    return fs::is_regular_file(Path(name), error);
}

std::string Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    if (!file) throw std::runtime_error("missing content file " + Path(name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void RequireAll() {
    std::istringstream manifest(Read("manifest.txt"));
    std::uintmax_t builtSize = 0;
    // Each line is a size, then a name. Since getline takes the rest of the line, a name may
    // contain spaces.
    for (std::string name; std::getline(manifest >> builtSize >> std::ws, name);) {
        if (!Exists(name)) throw std::runtime_error("missing content file " + Path(name));
        if (fs::file_size(Path(name)) != builtSize) throw std::runtime_error("damaged content file " + Path(name));
    }
}

std::vector<std::string> List(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(Path(folder), error)) {
        if (entry.is_regular_file()) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace wt::Content

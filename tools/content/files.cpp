/*
 * Reads, writes and lists files for the content compiler. Streams fail silently by default, so
 * their state is tested after use and turned into an exception with the path. WriteIfChanged
 * compares through ReadFile first, so an unchanged output keeps its time stamp.
 */
#include "content/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wt::content {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteIfChanged(const std::string& path, std::string_view bytes) {
    if (fs::exists(path) && ReadFile(path) == bytes) return;
    // Made absolute first, since a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, as an error met in the destructor would go unseen.
    file << bytes << std::flush;
    if (!file) throw std::runtime_error(path + ": cannot be written");
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) paths.push_back(entry.path());
    }
    // Directory iteration has no set order.
    std::ranges::sort(paths);
    return paths;
}

std::string FileStem(const std::string& path) {
    return fs::path(path).stem();
}

}  // namespace wt::content

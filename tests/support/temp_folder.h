/*
 * Ties a uniquely named directory under the system's temporary one to the lifetime of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace wt {

/// An empty folder that is removed again, with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp fills in the X's in place, so path_ holds the real name from here on.
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + '/' + std::string(name); }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "wildtrail-XXXXXX";
};

}  // namespace wt

#pragma once

#include <string>

namespace wt {

/// The user's own folder for an application's data; throws when there is none.
std::string UserDataFolder(const std::string& application);

/// Makes a folder, and keeps every other program that asks for it out for as long as this lives.
class FolderLock {
public:
    /// Throws one clear line when the folder cannot be made, or is taken.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace wt

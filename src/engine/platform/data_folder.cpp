/*
 * Finds the folder for an application's data, and guards a folder with an flock that lasts as long
 * as the lock object's open descriptor.
 */
#include "engine/platform/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/io/storage/files.h"

namespace wt {

std::string UserDataFolder(const std::string& application) {
    char* path = SDL_GetPrefPath(nullptr, application.c_str());
    if (!path) throw std::runtime_error("there is no folder for saves; name one with --data-dir");
    std::string folder = path;
    SDL_free(path);
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

FolderLock::FolderLock(const std::string& folder) {
    Files::CreateFolder(folder);
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw std::runtime_error("cannot open the folder " + folder);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed by hand
        // here.
        close(descriptor_);
        throw std::runtime_error("another game is already using " + folder);
    }
}

// Closing the descriptor also gives up the lock.
FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace wt

/*
 * Holds an flock on the folder's own descriptor, which the system releases when the last copy of
 * that descriptor closes.
 */
#include "platform/outside/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace Orvane {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
    // lock after the game ends.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes flock answer at once; only EWOULDBLOCK means another holder.
    heldByAnother_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace Orvane

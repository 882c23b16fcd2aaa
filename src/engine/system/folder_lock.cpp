#include "engine/system/folder_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/log.h"

namespace zomilo {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / "lock";
    // Whatever is found in the file's place, nothing is read from it or written to it, and opening it never waits.
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    const bool opened = descriptor_ >= 0;
    // A record lock, which belongs to the process and not to the open file, so that a forked copy holds none.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (opened && fcntl(descriptor_, F_SETLK, &whole) == 0) return;
    const int reason = errno;
    if (opened) close(std::exchange(descriptor_, -1));
    if (opened && (reason == EAGAIN || reason == EACCES)) {
        throw FolderInUse(fmt::format("{} is in use by another copy of the game.", folder.string()));
    }
    Log("Nothing keeps another copy of the game from {}: {}", folder.string(), std::strerror(reason));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace zomilo

#pragma once

#include <filesystem>
#include <stdexcept>

namespace zomilo {

// Another process holds the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps a folder to this process while it exists, by a lock on a file in it that the system lets go of as soon as the
// process ends, however it ends. The lock is the process's own: a copy made by fork holds none, and within the process
// a second lock on the same folder is granted too, but the first of them to end lets go of the folder for both, as
// closing any descriptor of the file drops the process's lock. A folder in which the lock cannot be made at all (read
// only, say) is used without one.
class FolderLock {
  public:
    // Makes the folder if need be. Throws FolderInUse when another process holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    // False where the folder is used without the lock.
    bool Held() const { return descriptor_ >= 0; }

  private:
    int descriptor_ = -1;
};

}  // namespace zomilo

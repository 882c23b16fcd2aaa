#include "engine/system/file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace zomilo {
namespace {

bool Succeeded(const std::error_code& error) {
    if (error) errno = error.value();
    return !error;
}

}  // namespace

bool FileSystem::Exists(const Path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileSystem::IsFolder(const Path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool FileSystem::Taken(const Path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

bool FileSystem::CreateFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return Succeeded(error);
}

std::optional<std::string> FileSystem::Read(const Path& file) {
    // Without blocking, a pipe opens at once and is then turned down with the rest of what is not a regular file.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    const bool regular =
        fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && std::uintmax_t(status.st_size) <= kLargestFile;
    std::string bytes;
    char buffer[16384];
    ssize_t count = regular ? 0 : -1;
    // A file that grows while it is read is taken no further than one byte beyond the limit.
    while (regular && bytes.size() <= kLargestFile &&
           ((count = read(descriptor, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))) {
        if (count > 0) bytes.append(buffer, size_t(count));
    }
    close(descriptor);
    return count == 0 && bytes.size() <= kLargestFile ? std::optional(std::move(bytes)) : std::nullopt;
}

bool FileSystem::Write(const Path& file, std::string_view bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) break;
        if (count > 0) bytes.remove_prefix(size_t(count));
    }
    const bool written = bytes.empty() && Flush(descriptor);
    const int why = errno;
    if (close(descriptor) != 0) return false;
    errno = why;
    return written;
}

bool FileSystem::Flush(int descriptor) { return fsync(descriptor) == 0; }

bool FileSystem::Move(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return Succeeded(error);
}

bool FileSystem::Delete(const Path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    return Succeeded(error);
}

bool FileSystem::WriteAtomically(const Path& file, std::string_view bytes, const std::function<bool()>& wanted) {
    // Nothing else can have chosen the name, and a link that is there all the same makes the write fail. The name
    // draws on the system's randomness each time, which a forked process does not share.
    std::random_device random;
    const Path temporary = Path(file) += fmt::format(".tmp{:08x}{:08x}", random(), random());
    int why = ECANCELED;
    if (!Write(temporary, bytes)) {
        why = errno;
    } else if (wanted()) {
        if (Move(temporary, file)) return true;
        why = errno;
    }
    Delete(temporary);
    errno = why;
    return false;
}

bool FileSystem::Copy(const Path& from, const Path& to) {
    const std::optional<std::string> bytes = Read(from);
    return bytes && WriteAtomically(to, *bytes);
}

}  // namespace zomilo

#include "engine/system/file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "engine/log.h"

namespace zomilo {
namespace {

bool Succeeded(const std::error_code& error) {
    if (error) errno = error.value();
    return !error;
}

constexpr std::string_view kTemporary = ".tmp";
constexpr std::size_t kTemporaryDigits = 16;

bool AllOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == std::string_view::npos;
}

// Whether the name is that of a temporary file of WriteAtomically for the file, or for one of its copies set aside.
bool IsHalfWritten(std::string_view name, std::string_view file, std::initializer_list<std::string_view> asides) {
    if (!name.starts_with(file) || name.size() < file.size() + kTemporary.size() + kTemporaryDigits) return false;
    if (!AllOf(name.substr(name.size() - kTemporaryDigits), "0123456789abcdef")) return false;
    std::string_view written = name.substr(file.size(), name.size() - file.size() - kTemporaryDigits);
    if (!written.ends_with(kTemporary)) return false;
    written.remove_suffix(kTemporary.size());
    if (written.empty()) return true;
    for (const std::string_view aside : asides) {
        if (!written.starts_with('.') || !written.substr(1).starts_with(aside)) continue;
        const std::string_view number = written.substr(1 + aside.size());
        if (!number.empty() && AllOf(number, "0123456789")) return true;
    }
    return false;
}

}  // namespace

bool FileSystem::Exists(const Path& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    return Succeeded(error) && exists;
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

void FileSystem::RemoveHalfWritten(const Path& file, std::initializer_list<std::string_view> asides) {
    std::error_code error;
    const std::string name = file.filename().string();
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        // A link or a folder of such a name is not the game's: it writes regular files alone, and never through a link.
        std::error_code typeError;
        if (!IsHalfWritten(entry->path().filename().string(), name, asides) ||
            entry->symlink_status(typeError).type() != std::filesystem::file_type::regular) {
            continue;
        }
        if (Delete(entry->path())) Log("The half-written {} is removed", entry->path().string());
    }
}

bool FileSystem::Copy(const Path& from, const Path& to) {
    const std::optional<std::string> bytes = Read(from);
    return bytes && WriteAtomically(to, *bytes);
}

}  // namespace zomilo

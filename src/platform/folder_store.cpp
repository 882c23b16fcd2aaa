#include "platform/folder_store.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/runtime.h"
#include "platform/achievement_files.h"

namespace zomilo {
namespace {

constexpr int kWarningSeverity = 1;

// Whether the system's answer to a look-up or a read that failed says only that the file is not there.
bool NotThere(int error) { return error == 0 || error == ENOENT || error == ENOTDIR; }

}  // namespace

template <class Work>
auto FolderStore::Ask(Work work, std::invoke_result_t<Work, FileSystem&> unanswered) {
    using Result = std::invoke_result_t<Work, FileSystem&>;
    if (!worker_ || !*reachable_) return unanswered;
    auto result = std::make_shared<Result>(unanswered);
    const int operation =
        worker_->Queue([work = std::move(work), result](FileSystem& files) { *result = work(files); });
    const std::chrono::nanoseconds start = Application::Get().BootTime();
    const bool answered = worker_->Done(operation, kLongestWait - waited_);
    waited_ += Application::Get().BootTime() - start;
    if (answered) return std::move(*result);
    *reachable_ = false;
    LogError("The store's folder {} has kept the game waiting {} s: its files are out of reach until the next start",
             folder_.string(), kLongestWait.count());
    return unanswered;
}

bool FolderStore::Init() {
    if (folder_.empty()) return false;
    worker_.emplace(Application::Get().Files(), pace_);
    reachable_ = std::make_shared<std::atomic<bool>>(true);
    // What is in the folder's place but is no folder, as a path mistyped or a mount point without its disk, is no
    // remote storage that another computer has emptied.
    if (Ask([folder = folder_](FileSystem& files) { return files.IsFolder(folder); }, false)) return true;
    if (*reachable_) Log("The store's folder {} is not there", folder_.string());
    return false;
}

void FolderStore::Shutdown() {
    pending_.clear();
    worker_.reset();
}

void FolderStore::ShowOverlay(bool active) { Post(overlay_, active); }

void FolderStore::RunCallbacks() {
    waited_ = {};
    sized_ = {};
    for (const std::function<void()>& call : std::exchange(pending_, {})) call();
}

// A look-up or a read that fails for any reason but the file's absence, as an I/O error of a share, tells nothing of
// the file: remote storage is out of reach, as for a folder that does not answer, and the log says why.
void FolderStore::Failed(std::string_view name, int error) {
    if (NotThere(error) || !*reachable_) return;
    *reachable_ = false;
    LogError("The store's folder {} could not read {}: {}: its files are out of reach until the next start",
             folder_.string(), name, std::strerror(error));
}

// A folder tells whether a file is there by reading it, and its bytes are kept for the size and the read that follow:
// one call of the folder for each file that the game looks up or reads, and the size and the bytes of the version
// found.
bool FolderStore::FileExists(std::string_view name) {
    const auto [bytes, failure] = Read(name, true);
    if (failure != 0) return false;
    sized_ = {std::string(name), bytes};
    return true;
}

std::size_t FolderStore::GetFileSize(std::string_view name) {
    if (sized_.first != name) sized_ = {std::string(name), Read(name).first};
    return sized_.second.value_or("").size();
}

std::optional<std::string> FolderStore::FileRead(std::string_view name, std::size_t size) {
    if (auto [sizedName, bytes] = std::exchange(sized_, {}); sizedName == name && bytes && bytes->size() == size) {
        return bytes;
    }
    std::optional<std::string> bytes = Read(name).first;
    return bytes && bytes->size() == size ? bytes : std::nullopt;
}

std::pair<std::optional<std::string>, int> FolderStore::Read(std::string_view name, bool lookUp) {
    auto [bytes, failure] = Ask(
        [file = folder_ / name, lookUp](FileSystem& files) {
            errno = 0;
            std::optional<std::string> read = files.Read(file);
            if (read || errno != 0 || !lookUp) return std::pair(read, read ? 0 : errno);
            // What is there but does not read, as what is no regular file or one too big, is there all the same.
            return std::pair(read, files.Exists(file) ? 0 : errno != 0 ? errno : ENOENT);
        },
        std::pair(std::optional<std::string>(), ETIMEDOUT));
    Failed(name, failure);
    return {std::move(bytes), failure};
}

bool FolderStore::FileWrite(std::string_view name, std::string_view bytes) {
    sized_ = {};
    // What the system said of a write that failed; 0 once written.
    const int failure = Ask(
        [file = folder_ / name, bytes = std::string(bytes), reachable = reachable_](FileSystem& files) {
            errno = 0;
            if (files.WriteAtomically(file, bytes, [&] { return reachable->load(); })) return 0;
            return errno != 0 ? errno : EIO;
        },
        ETIMEDOUT);
    if (failure != 0 && *reachable_ && warn_) {
        warn_(kWarningSeverity, fmt::format("The remote storage refused {}: {}.", name, std::strerror(failure)));
    }
    return failure == 0;
}

bool FolderStore::FileDelete(std::string_view name) {
    sized_ = {};
    return Ask([file = folder_ / name](FileSystem& files) { return files.Delete(file); }, false);
}

bool FolderStore::RequestCurrentStats() {
    Post(received_, {.game = GetGameId()});
    return true;
}

bool FolderStore::StoreStats() {
    std::erase_if(unstored_, [this](const std::string& name) {
        if (!Ask([folder = folder_, name](FileSystem& files) { return WriteAchievement(files, folder, name); },
                 false)) {
            return false;
        }
        Post(stored_, {.game = GetGameId(), .name = name});
        return true;
    });
    return unstored_.empty();
}

std::optional<bool> FolderStore::GetAchievement(std::string_view name) {
    return unstored_.contains(name) || HasAchievement(name);
}

bool FolderStore::HasAchievement(std::string_view name) {
    return Ask([folder = folder_,
                name = std::string(name)](FileSystem& files) { return zomilo::HasAchievement(files, folder, name); },
               false);
}

std::string FolderStore::GetAchievementDisplayAttribute(std::string_view name, std::string_view key) {
    return key == "name" ? std::string(name) : std::string();
}

void FolderStore::SetAchievement(std::string_view name) {
    if (!HasAchievement(name)) unstored_.emplace(name);
}

}  // namespace zomilo

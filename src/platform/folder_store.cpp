#include "platform/folder_store.h"

#include <utility>

#include "engine/system/application.h"
#include "platform/achievement_files.h"

namespace zomilo {
namespace {

constexpr int kWarningSeverity = 1;

FileSystem& Files() { return Application::Get().Files(); }

}  // namespace

bool FolderStore::Init() { return !folder_.empty() && Files().CreateFolder(folder_); }

void FolderStore::ShowOverlay(bool active) { Post(overlay_, active); }

void FolderStore::RunCallbacks() {
    for (const std::function<void()>& call : std::exchange(pending_, {})) call();
}

bool FolderStore::FileExists(std::string_view name) { return Files().Exists(folder_ / name); }

std::size_t FolderStore::GetFileSize(std::string_view name) { return Files().Read(folder_ / name).value_or("").size(); }

std::optional<std::string> FolderStore::FileRead(std::string_view name, std::size_t size) {
    std::optional<std::string> bytes = Files().Read(folder_ / name);
    return bytes && bytes->size() == size ? bytes : std::nullopt;
}

bool FolderStore::FileWrite(std::string_view name, std::string_view bytes) {
    const bool written = Files().WriteAtomically(folder_ / name, bytes);
    if (!written && warn_) warn_(kWarningSeverity, fmt::format("The remote storage refused {}.", name));
    return written;
}

bool FolderStore::FileDelete(std::string_view name) { return Files().Delete(folder_ / name); }

bool FolderStore::RequestCurrentStats() {
    Post(received_, {.game = GetGameId()});
    return true;
}

bool FolderStore::StoreStats() {
    std::erase_if(unstored_, [this](const std::string& name) {
        if (!WriteAchievement(folder_, name)) return false;
        Post(stored_, {.game = GetGameId(), .name = name});
        return true;
    });
    return unstored_.empty();
}

std::optional<bool> FolderStore::GetAchievement(std::string_view name) {
    return unstored_.contains(name) || HasAchievement(folder_, name);
}

std::string FolderStore::GetAchievementDisplayAttribute(std::string_view name, std::string_view key) {
    return key == "name" ? std::string(name) : std::string();
}

void FolderStore::SetAchievement(std::string_view name) {
    if (!HasAchievement(folder_, name)) unstored_.emplace(name);
}

}  // namespace zomilo

#include "platform/folder_cloud.h"

#include <utility>

#include "engine/system/application.h"
#include "platform/achievement_files.h"

namespace zomilo {
namespace {

FileSystem& Files() { return Application::Get().Files(); }

}  // namespace

void FolderCloud::Authenticate(Answer answer) {
    pending_.push_back([this, answer = std::move(answer)] {
        authenticated_ = IsInstalled() && Files().CreateFolder(folder_);
        answer(authenticated_);
    });
}

void FolderCloud::Open(std::string_view name, OpenAnswer answer) {
    pending_.push_back([this, game = Metadata{std::string(name)}, answer = std::move(answer)] {
        answer(authenticated_ && Files().Exists(folder_), game);
    });
}

void FolderCloud::Read(const Metadata& game, ReadAnswer answer) {
    pending_.push_back([file = folder_ / game.name, answer = std::move(answer)] {
        const std::optional<std::string> bytes = Files().Read(file);
        answer(bytes || !Files().Exists(file), bytes);
    });
}

void FolderCloud::Commit(const Metadata& game, std::string bytes, Answer answer) {
    pending_.push_back([file = folder_ / game.name, bytes = std::move(bytes), answer = std::move(answer)] {
        answer(Files().WriteAtomically(file, bytes));
    });
}

void FolderCloud::UnlockAchievement(std::string_view id) {
    if (authenticated_) WriteAchievement(folder_, id);
}

void FolderCloud::DeliverAnswers() {
    for (const std::function<void()>& call : std::exchange(pending_, {})) call();
}

}  // namespace zomilo

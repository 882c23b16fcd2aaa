#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "persistence/store_client.h"
#include "platform/folder_worker.h"

namespace zomilo {

// A store that is a folder: its files are the remote storage, and "achievements" holds one for each achievement.
// Without a folder the client does not start, nor with one that is not there, as a share that is not mounted: nothing
// is made in its place.
//
// The calls wait for the folder, at the pace chosen. In real time those of one frame, from one RunCallbacks to the
// next, wait kLongestWait in all, such as the calls of a save or of the start's take-in of the two sets: a call that
// the folder has not answered by then fails, and remote storage is out of reach from then on. So it is once a look-up
// or a read fails for any reason but the file's absence.
class FolderStore : public StoreClient {
  public:
    static constexpr std::chrono::seconds kLongestWait{2};

    explicit FolderStore(std::filesystem::path folder, FolderPace pace = FolderPace::lockstep)
        : folder_(std::move(folder)), pace_(pace) {}

    // A folder has no overlay of its own: this reports one as opened or closed, with the next callbacks.
    void ShowOverlay(bool active);

    bool CheckStructurePacking() const override { return true; }
    bool CheckLibraryVersion() const override { return true; }
    bool Init() override;
    void Shutdown() override;
    void RunCallbacks() override;
    GameId GetGameId() const override { return 1; }

    void SetWarningMessageHook(WarningHook hook) override { warn_ = std::move(hook); }
    void OnGameOverlayActivated(Callback<bool> callback) override { overlay_ = std::move(callback); }
    void OnUserStatsReceived(Callback<UserStatsReceived> callback) override { received_ = std::move(callback); }
    void OnUserAchievementStored(Callback<UserAchievementStored> callback) override { stored_ = std::move(callback); }

    bool RemoteStorageReachable() override { return *reachable_; }
    bool FileExists(std::string_view name) override;
    std::size_t GetFileSize(std::string_view name) override;
    std::optional<std::string> FileRead(std::string_view name, std::size_t size) override;
    bool FileWrite(std::string_view name, std::string_view bytes) override;
    bool FileDelete(std::string_view name) override;

    bool RequestCurrentStats() override;
    bool StoreStats() override;
    std::optional<bool> GetAchievement(std::string_view name) override;
    std::string GetAchievementDisplayAttribute(std::string_view name, std::string_view key) override;
    void SetAchievement(std::string_view name) override;

  private:
    // Does the work in the folder and returns what it returned, or `unanswered` once the folder is out of reach.
    template <class Work>
    auto Ask(Work work, std::invoke_result_t<Work, FileSystem&> unanswered);

    // The file's bytes, or none, and what the system said of a read that failed, ETIMEDOUT once the folder is out of
    // reach. A look-up tells 0 of a file that is there but does not read.
    std::pair<std::optional<std::string>, int> Read(std::string_view name, bool lookUp = false);
    void Failed(std::string_view name, int error);
    bool HasAchievement(std::string_view name);

    template <class Message>
    void Post(const Callback<Message>& callback, Message message) {
        pending_.push_back([&callback, message = std::move(message)] {
            if (callback) callback(message);
        });
    }

    std::filesystem::path folder_;
    const FolderPace pace_;
    // From Init on.
    std::optional<FolderWorker> worker_;
    // Shared with the writes, so that one that the game has stopped waiting for does not land once the folder answers
    // again, unless its rename was under way: the game has made that save on the device instead.
    std::shared_ptr<std::atomic<bool>> reachable_ = std::make_shared<std::atomic<bool>>(true);
    // How long the calls since the last RunCallbacks have waited for the folder, on the boot clock.
    std::chrono::nanoseconds waited_{};
    // The file that was looked up or whose size was asked for last, and what it held then, until it is read or the
    // frame ends.
    std::pair<std::string, std::optional<std::string>> sized_;
    // Achievements that are set and not stored yet.
    std::set<std::string, std::less<>> unstored_;
    std::vector<std::function<void()>> pending_;
    WarningHook warn_;
    Callback<bool> overlay_;
    Callback<UserStatsReceived> received_;
    Callback<UserAchievementStored> stored_;
};

}  // namespace zomilo

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zomilo {

// The desktop store's client: remote storage, achievements and the overlay.
//
// Nothing but the two build checks may be called before Init has succeeded. Callbacks run inside RunCallbacks only.
class StoreClient {
  public:
    using GameId = std::uint64_t;
    static constexpr int kResultOk = 1;

    struct UserStatsReceived {
        GameId game = 0;
        int result = kResultOk;
    };

    struct UserAchievementStored {
        GameId game = 0;
        std::string name;
        // Both 0 when the achievement was unlocked outright.
        int currentProgress = 0;
        int maxProgress = 0;
    };

    using WarningHook = std::function<void(int severity, std::string_view text)>;
    template <class Message>
    using Callback = std::function<void(const Message&)>;

    virtual ~StoreClient() = default;

    virtual bool CheckStructurePacking() const = 0;
    virtual bool CheckLibraryVersion() const = 0;
    virtual bool Init() = 0;
    virtual void Shutdown() = 0;
    virtual void RunCallbacks() = 0;
    virtual GameId GetGameId() const = 0;

    // Each replaces the callback registered before; an empty function removes it.
    virtual void SetWarningMessageHook(WarningHook hook) = 0;
    virtual void OnGameOverlayActivated(Callback<bool> callback) = 0;
    virtual void OnUserStatsReceived(Callback<UserStatsReceived> callback) = 0;
    virtual void OnUserAchievementStored(Callback<UserAchievementStored> callback) = 0;

    // Remote storage. A write replaces the file whole or not at all; a delete of a file that is not there succeeds.
    //
    // Remote storage that stops answering, or whose look-up or read of a file fails for any reason but the file's
    // absence, is out of reach until the next start. Every call on its files then fails at once, FileExists too, which
    // says that the file is not there: a caller that finds no file asks RemoteStorageReachable before it takes the file
    // for one that is gone.
    virtual bool RemoteStorageReachable() = 0;
    virtual bool FileExists(std::string_view name) = 0;
    virtual std::size_t GetFileSize(std::string_view name) = 0;
    virtual std::optional<std::string> FileRead(std::string_view name, std::size_t size) = 0;
    virtual bool FileWrite(std::string_view name, std::string_view bytes) = 0;
    virtual bool FileDelete(std::string_view name) = 0;

    // The user's stats. The two requests return whether they were sent.
    virtual bool RequestCurrentStats() = 0;
    virtual bool StoreStats() = 0;
    // No value for an achievement that the store does not know.
    virtual std::optional<bool> GetAchievement(std::string_view name) = 0;
    // `key` is "name" or "desc".
    virtual std::string GetAchievementDisplayAttribute(std::string_view name, std::string_view key) = 0;
    virtual void SetAchievement(std::string_view name) = 0;
};

}  // namespace zomilo

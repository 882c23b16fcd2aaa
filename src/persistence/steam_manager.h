#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "persistence/store_connection.h"

namespace zomilo {

// Opens the connection to the store, runs its callbacks and offers its remote storage. Store builds only.
// Without the client every call fails.
class SteamManager : public Component {
  public:
    static inline Ref<SteamManager> s_instance;

    // Whether there is a manager and its client is up.
    static bool Initialized() { return s_instance && s_instance->connection_.IsOpen(); }
    // Whether remote storage is in reach too. Once it is not, it stays so until the next start.
    static bool RemoteStorageReachable() { return Initialized() && s_instance->client_.RemoteStorageReachable(); }

    explicit SteamManager(StoreConnection& connection) : connection_(connection), client_(connection.Client()) {}

    bool FileExists(std::string_view pchFile);
    // None when the file is not there, which `exists` then says, or does not read.
    std::optional<std::string> LoadCloudData(std::string_view pchFile, bool* exists = nullptr);
    bool SaveCloudData(std::string_view pchFile, std::string_view pvData);
    bool DeleteCloudData(std::string_view pchFile);

  private:
    void Awake() override;
    void Update() override;
    void OnQuit() override;

    static void SteamAPIDebugTextHook(int nSeverity, std::string_view text);
    static void OnGameOverlayActivated(bool active);

    StoreConnection& connection_;
    StoreClient& client_;
};

// Makes the store's service object: the manager, the stats and the achievements controller.
Object& MakeSteamManager(Object& parent, StoreConnection& connection);

}  // namespace zomilo

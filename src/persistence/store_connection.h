#pragma once

#include <memory>

#include "persistence/store_client.h"

namespace zomilo {

// The store's client may be started only once in a run of the program. So its state is kept here, outside the
// objects, which a restart of the game destroys.
class StoreConnection {
  public:
    explicit StoreConnection(std::unique_ptr<StoreClient> client) : client_(std::move(client)) {}
    ~StoreConnection() { Close(); }

    // Starts the client unless it is up. Returns whether it is up then.
    bool Open();
    void Close();
    bool IsOpen() const { return m_bInitialized; }
    StoreClient& Client() const { return *client_; }

  private:
    std::unique_ptr<StoreClient> client_;
    bool s_EverInialized = false;
    bool m_bInitialized = false;
};

}  // namespace zomilo

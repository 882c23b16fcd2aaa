/*
 * Starts the client at most once and shuts it down once, however often the two calls come.
 */
#include "persistence/store_connection.h"

#include <utility>

#include "engine/runtime.h"

namespace zomilo {

bool StoreConnection::Open() {
    if (m_bInitialized) return true;
    if (s_EverInialized) {
        LogError("Tried to Initialize the SteamAPI twice in one session!");
        return false;
    }
    if (!client_->CheckStructurePacking()) LogError("The store's client library was built for another platform.");
    if (!client_->CheckLibraryVersion()) LogError("The store's client library has the wrong version.");
    // A failed Init leaves both flags false, so a later Open tries again; after success and Close,
    // Open fails.
    s_EverInialized = m_bInitialized = client_->Init();
    if (!m_bInitialized) LogError("The store's client did not start: saves stay on this device.");
    return m_bInitialized;
}

void StoreConnection::Close() {
    // Clearing the flag here makes the destructor's Close harmless after an earlier one.
    if (std::exchange(m_bInitialized, false)) client_->Shutdown();
}

}  // namespace zomilo

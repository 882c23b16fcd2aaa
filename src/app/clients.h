#pragma once

#include <filesystem>

#include "persistence/state_services.h"
#include "platform/folder_worker.h"

namespace zomilo {

// A cloud and a store that keep their data in folders. Without its folder a service is absent. What runs on a virtual
// clock waits for the folders in lockstep; the window game in real time.
Clients FolderClients(std::filesystem::path cloudFolder = {}, std::filesystem::path storeFolder = {},
                      FolderPace pace = FolderPace::lockstep);

// The same, on the folders that ZOMILO_CLOUD_DIR and ZOMILO_STORE_DIR name.
Clients ClientsFromEnvironment(FolderPace pace = FolderPace::lockstep);

}  // namespace zomilo

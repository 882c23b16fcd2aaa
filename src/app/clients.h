#pragma once

#include <filesystem>

#include "persistence/state_services.h"

namespace zomilo {

// A cloud and a store that keep their data in folders. Without its folder a service is absent.
Clients FolderClients(std::filesystem::path cloudFolder = {}, std::filesystem::path storeFolder = {});

// The same, on the folders that ZOMILO_CLOUD_DIR and ZOMILO_STORE_DIR name.
Clients ClientsFromEnvironment();

}  // namespace zomilo

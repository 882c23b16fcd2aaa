/*
 * Makes the cloud and store clients from two folders, given directly or through environment
 * variables.
 */
#include "app/clients.h"

#include <cstdlib>

#include "platform/folder_cloud.h"
#include "platform/folder_store.h"

namespace zomilo {
namespace {

std::filesystem::path FolderNamedBy(const char* variable) {
    const char* const folder = std::getenv(variable);
    // An unset variable gives a null pointer, which a path must not be built from; it becomes an
    // empty path.
    return folder ? folder : "";
}

}  // namespace

Clients FolderClients(std::filesystem::path cloudFolder, std::filesystem::path storeFolder, FolderPace pace) {
    // The store is made at once, the cloud only when this function is called with a root, so the
    // lambda keeps its own copy of the folder.
    return {
        .cloud = [cloudFolder, pace](Object& root) -> CloudClient& { return root.Add<FolderCloud>(cloudFolder, pace); },
        .store = std::make_shared<StoreConnection>(std::make_unique<FolderStore>(std::move(storeFolder), pace)),
    };
}

Clients ClientsFromEnvironment(FolderPace pace) {
    return FolderClients(FolderNamedBy("ZOMILO_CLOUD_DIR"), FolderNamedBy("ZOMILO_STORE_DIR"), pace);
}

}  // namespace zomilo

#include "app/clients.h"

#include <cstdlib>

#include "platform/folder_cloud.h"
#include "platform/folder_store.h"

namespace zomilo {
namespace {

std::filesystem::path FolderNamedBy(const char* variable) {
    const char* const folder = std::getenv(variable);
    return folder ? folder : "";
}

}  // namespace

Clients FolderClients(std::filesystem::path cloudFolder, std::filesystem::path storeFolder) {
    return {
        .cloud = [cloudFolder](Object& root) -> CloudClient& { return root.Add<FolderCloud>(cloudFolder); },
        .store = std::make_shared<StoreConnection>(std::make_unique<FolderStore>(std::move(storeFolder))),
    };
}

Clients ClientsFromEnvironment() {
    return FolderClients(FolderNamedBy("ZOMILO_CLOUD_DIR"), FolderNamedBy("ZOMILO_STORE_DIR"));
}

}  // namespace zomilo

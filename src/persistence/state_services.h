#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/global_control.h"
#include "persistence/cloud_client.h"
#include "persistence/store_connection.h"

namespace zomilo {

// The game's ways to the outside services.
struct Clients {
    // Gives the cloud's client at every start. It may live on the root object.
    std::function<CloudClient&(Object& root)> cloud;
    std::shared_ptr<StoreConnection> store;
};

// Puts the game state, the saves, the cloud managers and the saving indicator on the root object. Call it before
// adding the other services, whose first frame needs the game state.
void AddStateServices(Object& root, BuildFlags build, std::string version, const Clients& clients);

}  // namespace zomilo

/*
 * Assembles the persistence components on the root object, with the game state first and the
 * saving icons last, on an overlay of their own.
 */
#include "persistence/state_services.h"

#include "persistence/apple_managers.h"
#include "persistence/play_cloud_data_manager.h"
#include "persistence/player_prefs_loader.h"
#include "persistence/save_load.h"
#include "persistence/save_load_manager.h"
#include "persistence/saving_icons_controller.h"
#include "persistence/steam_manager.h"
#include "shell/stage.h"

namespace zomilo {

void AddStateServices(Object& root, BuildFlags build, std::string version, const Clients& clients) {
    // The callback holds the root by reference, so the root must outlive it. The store connection
    // is held by a shared pointer of its own, which keeps it alive after the caller's Clients is
    // gone.
    root.Add<GlobalControl>({
        .build = build,
        .version = std::move(version),
        .steamManagerPrefab = [&root, store = clients.store]() -> Object& { return MakeSteamManager(root, *store); },
    });
    root.Add<SaveLoad>();
    root.Add<SaveLoadManager>();
    // The store keeps its own copy of the saves.
    root.Add<PlayCloudDataManager>(clients.cloud(root), /*googlePlay=*/!build.steam);
    root.Add<iCloudManager>();
    root.Add<GameCenterManager>();
    root.Add<PlayerPrefsLoader>();
    SpawnFieldOverlay(root, "SavingIcons").Add<SavingIconsController>();
}

}  // namespace zomilo

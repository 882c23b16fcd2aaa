#include "app/root.h"

#include "persistence/state_services.h"
#include "runs/run_services.h"
#include "shell/shell_services.h"
#include "shell/splash.h"

namespace zomilo {

void BuildBootScene(Object& scene, const GameOptions& options) {
    const BuildFlags build{
        .mobile = options.build == Build::phone,
        .steam = options.build == Build::store,
        .testmode = ZOMILO_TESTMODE,
    };
    // Services update in the order in which they are added here.
    Object& root = scene.Spawn({.name = "GlobalScripter"});
    AddStateServices(root, build, ZOMILO_VERSION, options.clients);
    AddShellServices(root);
    AddRunServices(root);
    BuildSplash(scene);
}

}  // namespace zomilo

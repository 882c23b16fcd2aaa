#pragma once

#include <functional>

#include "engine/physics/physics.h"
#include "engine/runtime.h"
#include "engine/system/folder_lock.h"
#include "engine/world/world.h"

namespace zomilo {

// One running game: the engine's parts and the order of a frame. It neither waits nor draws; whoever owns it calls Step
// sixty times a second, or as fast as it can.
class Engine {
  public:
    struct Setup {
        Host host;
        Display& display;
        SceneCatalogue scenes;
        // Comes alive in the first frame.
        std::string firstScene;
        uint64_t seed = 1;
    };

    // Throws FolderInUse, before it reads or writes anything there, when another copy of the game is using the data
    // folder.
    explicit Engine(Setup setup);

    void Step();
    void SetFocus(bool focused);
    // The last call: the game loses the focus, and then hears that it ends.
    void Shutdown();

    // A scene is held back while this is false, so that its pictures can be prepared.
    std::function<bool()> picturesReady = [] { return true; };

  private:
    Application application_;
    // Before anything that reads the data folder.
    FolderLock dataFolderLock_;
    Preferences preferences_;
    Screen screen_;
    Input input_;
    Time time_;
    Audio audio_;
    Physics physics_;
    World world_;
    Scenes scenes_;
};

}  // namespace zomilo

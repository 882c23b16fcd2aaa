#pragma once

#include "app/build.h"
#include "app/clients.h"
#include "engine/engine.h"

namespace zomilo {

// What differs from one start of the game to another.
struct GameOptions {
    Build build = Build::phone;
    uint64_t seed = 1;
    Clients clients = FolderClients();
};

// The whole game, at its boot scene: what the executables, playtest and the tests all run.
class Game {
  public:
    Game(Host host, Display& display, GameOptions options);

    Engine& GetEngine() { return engine_; }
    void Step() { engine_.Step(); }

  private:
    GameOptions options_;
    Engine engine_;
};

}  // namespace zomilo

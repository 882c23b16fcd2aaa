/*
 * Starts the engine on the scene catalogue, which refers to options_; that member must stay
 * declared before engine_.
 */
#include "app/game.h"

#include "app/catalogue.h"

namespace zomilo {

Game::Game(Host host, Display& display, GameOptions options)
    : options_(std::move(options)),
      engine_({
          .host = std::move(host),
          .display = display,
          .scenes = MakeCatalogue(options_),
          .firstScene = "_Initial",
          .seed = options_.seed,
      }) {}

}  // namespace zomilo

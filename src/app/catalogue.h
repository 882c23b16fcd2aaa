#pragma once

#include "app/game.h"

namespace zomilo {

// Every scene of the game, by the name under which it is loaded. The options must outlive it.
SceneCatalogue MakeCatalogue(const GameOptions& options);

}  // namespace zomilo

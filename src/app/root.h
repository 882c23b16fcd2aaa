#pragma once

#include "app/game.h"

namespace zomilo {

// The scene "_Initial": the splash, and the root object with every service, which outlives it.
void BuildBootScene(Object& scene, const GameOptions& options);

}  // namespace zomilo

#pragma once

#include "engine/world/object.h"

namespace zomilo {

// The game's name on its cloud, 7.4 by 2.9 units, with letters that hop in a wave. For a still one, the sheet
// "shell/logo" has the symbol "logo".
Object& SpawnLogo(Object& parent, Vec2 position, int order = 0);

}  // namespace zomilo

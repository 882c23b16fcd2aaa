#pragma once

#include "engine/world/object.h"

namespace zomilo {

// Puts input, audio, the screen layout, scene changes, the pause menu and the console on the root object.
void AddShellServices(Object& root);

}  // namespace zomilo

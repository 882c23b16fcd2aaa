#pragma once

#include "engine/engine.h"
#include "platform/sdl_window.h"

namespace zomilo {

// Runs a game in a window, with its devices and sound, until it quits or the window is closed.
void RunInWindow(Engine& engine, SdlWindow& window);

}  // namespace zomilo

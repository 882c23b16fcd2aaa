#pragma once

#include "playtest/gallery.h"

namespace zomilo {

// A page for each minigame: its play at levels 0 and 3, a hit, its colliders, and its ten looks.
std::vector<GalleryPage> MinigamePages();

}  // namespace zomilo

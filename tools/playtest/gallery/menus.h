#pragma once

#include "playtest/gallery.h"

namespace zomilo {

// The main menu, the survival menu, the collection and the settings, each for a fresh, a half-way and a complete
// profile.
std::vector<GalleryPage> MenuPages();

}  // namespace zomilo

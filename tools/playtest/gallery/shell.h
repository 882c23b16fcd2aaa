#pragma once

#include "playtest/gallery.h"

namespace zomilo {

// The splash, the curtain, what is shown over the play field, and the menu and the pause screen on six screens.
std::vector<GalleryPage> ShellPages();

}  // namespace zomilo

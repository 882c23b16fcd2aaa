#pragma once

#include "playtest/gallery.h"

namespace zomilo {

// A strip of frames of every film and branch.
std::vector<GalleryPage> FilmPages();

}  // namespace zomilo

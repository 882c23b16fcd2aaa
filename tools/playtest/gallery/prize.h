#pragma once

#include "playtest/gallery.h"

namespace zomilo {

// The prize machine: its opening and its four boards, its rolls and battles, and its prizes.
std::vector<GalleryPage> PrizePages();

}  // namespace zomilo

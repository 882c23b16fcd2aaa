#pragma once

#include "engine/art/sheet.h"

namespace zomilo {

// Has an on-demand sprite rasterised in the background, because it is going to be drawn within a few seconds.
void Prefetch(const Sprite& sprite);

}  // namespace zomilo

#pragma once

#include <string>

#include "engine/art/picture.h"

namespace zomilo {

// A picture as SVG documents of plain shapes that need nothing else to be rasterised, on any thread.
struct Drawing {
    std::string svg;
    // Only what this one covers is kept; empty when the symbol has no clip.
    std::string clip;
};

// Expands every <use> and variable. What cannot be resolved is logged with its file and symbol, and left out.
Drawing ComposeDrawing(const Picture& picture, float pixelsPerUnit);

}  // namespace zomilo

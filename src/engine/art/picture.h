#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/art/sheet.h"

namespace zomilo {

struct PictureImage;

inline constexpr float kDrawingUnitsPerUnit = 16;

// What stands behind a Sprite. Equal look-ups share one.
struct Picture {
    std::string sheet;
    std::string symbol;
    std::string skin;
    Sheet::Variables variables;
    bool onDemand = false;
    // It is on demand, and has been asked for ahead of its first drawing.
    bool prefetch = false;

    Rect bounds;
    float detail = 1;

    // Its pixels, which the renderer makes and drops.
    std::shared_ptr<PictureImage> image;
};

// Every picture that has been looked up and not forgotten since.
std::vector<std::shared_ptr<Picture>> KnownPictures();
// Grows with every new picture and every prefetch, so that the renderer can tell when there is work.
int PicturesMade();
// Forgets the pictures that no sprite names any more.
void ForgetUnusedPictures();

}  // namespace zomilo

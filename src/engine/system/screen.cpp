/*
 * Copies the display's state once a frame, and scales pixels to interface units by the height
 * alone, on both axes.
 */
#include "engine/system/screen.h"

#include "engine/draw/camera.h"

namespace zomilo {

void Screen::BeginFrame() {
    size_ = display_.Size();
    safeArea_ = display_.SafeArea();
    fullscreen_ = display_.Fullscreen();
}

Vec2 Screen::ToWorld(Vec2 pixel) const {
    if (size_.y <= 0) return kInterfaceCenter;
    return kInterfaceCenter + (pixel - Vec2(size_) * 0.5f) * (kInterfaceHeight / float(size_.y));
}

}  // namespace zomilo

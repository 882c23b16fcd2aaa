#pragma once

#include "engine/system/screen.h"

namespace zomilo {

// The display of a game without a window. Whoever runs the game sets its fields.
class VirtualDisplay final : public Display {
  public:
    glm::ivec2 size{540, 960};
    // Pixels that a notch or a bar takes from the lower left and from the upper right.
    Vec2 insetMin{};
    Vec2 insetMax{};
    bool fullscreen = false;
    Resolution monitor{1920, 1080, 60};
    std::vector<Resolution> modes{{640, 480, 60},  {800, 600, 60},  {1024, 768, 60},  {1280, 720, 50},
                                  {1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 50}, {1920, 1080, 60}};
    Orientation deviceOrientation = Orientation::portrait;

    glm::ivec2 Size() const override { return size; }
    Rect SafeArea() const override { return {insetMin, Vec2(size) - insetMax}; }
    bool Fullscreen() const override { return fullscreen; }
    void SetResolution(int width, int height, bool full) override {
        size = {width, height};
        fullscreen = full;
    }
    Resolution CurrentMode() const override { return monitor; }
    std::vector<Resolution> Modes() const override { return modes; }
    Orientation DeviceOrientation() const override { return deviceOrientation; }
    void SetKeepAwake(bool) override {}
};

}  // namespace zomilo

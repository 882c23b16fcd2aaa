#pragma once

#include <vector>

#include "engine/current.h"
#include "engine/math.h"

namespace zomilo {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;

    auto operator<=>(const Resolution&) const = default;
};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, unknown };

// What the engine needs of a window and its monitor. All sizes are real pixels.
class Display {
  public:
    virtual ~Display() = default;
    // Zero while minimised.
    virtual glm::ivec2 Size() const = 0;
    // From the lower left corner.
    virtual Rect SafeArea() const { return {{0, 0}, Size()}; }
    virtual bool Fullscreen() const = 0;
    virtual void SetResolution(int width, int height, bool fullscreen) = 0;
    // The monitor's own mode, and those that it supports in ascending order.
    virtual Resolution CurrentMode() const = 0;
    virtual std::vector<Resolution> Modes() const = 0;
    virtual Orientation DeviceOrientation() const = 0;
    virtual void SetKeepAwake(bool keepAwake) = 0;
};

class Screen : public Current<Screen> {
  public:
    // The orientations to which the screen may turn by itself.
    struct AutoRotation {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;

        static constexpr AutoRotation None() { return {false, false, false, false}; }
        bool operator==(const AutoRotation&) const = default;
    };

    explicit Screen(Display& display) : display_(display) { BeginFrame(); }

    // These hold still during a frame: a new resolution shows in a later one.
    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    Rect SafeArea() const { return safeArea_; }
    bool Fullscreen() const { return fullscreen_; }

    void SetResolution(int width, int height, bool fullscreen) { display_.SetResolution(width, height, fullscreen); }
    void SetFullscreen(bool fullscreen) { SetResolution(Width(), Height(), fullscreen); }
    Resolution CurrentResolution() const { return display_.CurrentMode(); }
    std::vector<Resolution> Resolutions() const { return display_.Modes(); }

    // A window does not turn: these are kept for the game to read and write.
    Orientation orientation = Orientation::portrait;
    AutoRotation autoRotation;
    Orientation DeviceOrientation() const { return display_.DeviceOrientation(); }

    // False leaves the sleep time-out to the system.
    bool KeepsAwake() const { return keepAwake_; }
    void SetKeepAwake(bool keepAwake) { display_.SetKeepAwake(keepAwake_ = keepAwake); }

    // The point of the interface under a pixel, which is counted from the lower left corner.
    Vec2 ToWorld(Vec2 pixel) const;

    void BeginFrame();

  private:
    Display& display_;
    glm::ivec2 size_{};
    Rect safeArea_;
    bool fullscreen_ = false;
    bool keepAwake_ = false;
};

}  // namespace zomilo

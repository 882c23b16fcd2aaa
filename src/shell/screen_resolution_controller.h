#pragma once

#include "engine/system/screen.h"
#include "engine/world/component.h"
#include "shell/screen_layout.h"

namespace zomilo {

// Watches the screen and lays the interface out again when it changes. It also keeps the window from becoming too
// small, switches full screen on Alt and Enter, and stores the window's size and mode.
class ScreenResolutionController final : public Component {
  public:
    // Pixels.
    static constexpr int kSmallestWindow = 256;

    // Set it to ask for a new layout.
    bool updateResolutionNextFrame = false;

    // The last layout. Drawing planes and overlays follow it by themselves (shell/stage.h).
    const ScreenLayout& Layout() const { return layout_; }

    float GetPixelsPerUnit() const;
    // The size of the safe area on a phone and of the whole screen elsewhere, in pixels and in units.
    Vec2 GetSafeAreaResolution() const { return SafeArea().Size(); }
    Vec2 GetSafeScreenSize() const;
    // The safe area's lower left corner, in units from the screen's.
    Vec2 GetScreenOrigin() const;
    // How far the safe area's middle lies to the right of the screen's and below it, in units.
    Vec2 GetScreenCenterOffset() const;

    void UpdateOthers();
    void ToggleFullscreen();

  private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Rect SafeArea() const;
    Vec2 InUnits(Vec2 pixels) const;
    void UpdateResolution();

    ScreenLayout layout_;
    // The screen as it was last laid out.
    Vec2 resolution{};
    bool fullscreen = true;
    // Seconds since the start, while the screen settles.
    float timer = 0;
    // The window's size to go back to from full screen: the stored one from the start, and the window's own as it goes
    // into full screen by the keys.
    glm::ivec2 savedWindowResolution{kSmallestWindow, kSmallestWindow};
};

inline Ref<ScreenResolutionController> screenResolutionController;

}  // namespace zomilo

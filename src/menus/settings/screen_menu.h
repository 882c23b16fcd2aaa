#pragma once

#include "menus/common/wheel_screen.h"
#include "menus/settings/resolution_picker.h"

namespace zomilo {

inline constexpr Color kScreenColor = tone::kGreen;

// The desktop's window: its size, full screen and the on-screen buttons.
class SET_ScreenController final : public WheelScreen {
  public:
    enum Entry { kResolution, kFullScreen, kButtons, kBack };

    explicit SET_ScreenController(MenuScreen& hub);

  private:
    void Update() override;

    void Initialize(bool comingBack) override;
    void UpdateInfo() override;
    void Accept() override;

    void ToggleFullScreen();
    void ToggleShowButtons();
    void Toggled();
    void UpdateIcons();

    // Off and on.
    const std::array<Sprite, 2> fsBigIcons;
    const std::array<Sprite, 2> buttonsBigIcons;
    Caption caption_;
    SET_ScreenResolutionController& resolutionController;
    // What the icon shows.
    bool fullscreen = false;
};

}  // namespace zomilo

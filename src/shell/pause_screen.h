#pragma once

#include <vector>

#include "shell/wheel_controller.h"

namespace zomilo {

// What the pause menu looks like: a shade over the play field, with a heading, the wheel and the difficulty gauge.
class PauseScreen {
  public:
    explicit PauseScreen(Object& parent);

    void Show(int level);
    // Leaves only a light shade, so that the player can find their place before the game goes on.
    void Clear();
    void Hide() { pauseScreen.SetActive(false); }
    WheelController& Wheel() const { return wheel_; }

  private:
    Object& pauseScreen;
    Fill& shade;
    Object& elements;
    const std::vector<Sprite> gaugeSprites;
    SpriteRenderer& gaugeSR;
    WheelController& wheel_;
};

}  // namespace zomilo

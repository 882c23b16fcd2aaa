#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The second step of a reset, a frame after the arrows have gone. It must come before the scene's Reset.
class SWO_Reset final : public Component {
  public:
    bool resetPlayerNextFrame = false;
    std::function<void()> steps;

  private:
    void Update() override {
        if (!resetPlayerNextFrame || Transitioning()) return;
        resetPlayerNextFrame = false;
        steps();
    }
};

}  // namespace zomilo

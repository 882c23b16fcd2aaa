#pragma once

#include <array>

#include "shell/stage.h"

namespace zomilo {

// Keeps the pause screen's canvas fitted to the screen.
class PauseButtonsCanvasTransformController final : public TransformScreenCanvasController {
  public:
    void Update() override;

  private:
    int previousWidth = 0;
    int previousHeight = 0;
};

// Follows the touches, or the mouse, over nine unseen buttons that tile its canvas three by three from the top left.
class PauseButtonsInputController final : public Component {
  public:
    using Flags = std::array<bool, 9>;

    // Held in this frame, and newly so.
    Flags bTouch{};
    Flags bControl{};
    // The press has slid from one button onto another.
    bool swipe = false;

    void Awake() override;
    void Update() override;

  private:
    Flags HeldButtons() const;
};

inline Ref<PauseButtonsInputController> pauseButtonsInputController;

}  // namespace zomilo

#pragma once

#include "engine/runtime.h"

namespace zomilo {

// The heart that breaks over the play field at the first hit of a minigame.
class HeartController final : public Component {
  public:
    HeartController();

    void ShowBreak();
    void CancelAnimation();

    bool animationRunning = false;

    void Awake() override;

  private:
    Animator::State BuildBreak(Object& figure);
    void PlayHeartBreak() const;
    void End() { animationRunning = false; }

    Animator& animator_;
};

inline Ref<HeartController> heartController;

}  // namespace zomilo

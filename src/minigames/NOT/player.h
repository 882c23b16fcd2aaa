#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The paddle. Nothing that touches it hurts: the hit is the ball's, when it gets past.
class NOT_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -3.3125f};

    NOT_PlayerController(const Minigame& game, Animator& face);

    float CurrentSpeed() const { return glide_.currentSpeed; }
    void ShowBounce() { face_.SetTrigger("bounce"); }
    void ManageCollision();
    void DoReset();

  private:
    void Play() override;

    Animator& face_;
    Glide glide_{.maxSpeed = 15, .acceleration = 60, .deceleration = 70};
};

}  // namespace zomilo

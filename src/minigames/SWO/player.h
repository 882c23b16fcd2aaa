#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The sword, which swings about the heart through the upper half of the circle.
class SWO_PlayerController final : public PlayerController {
  public:
    struct Def {
        const Minigame& game;
        Collider& coll;
        SkinLayer& look;
    };

    explicit SWO_PlayerController(Def def);

    // The middle of the blade.
    Vec2 Position() const override { return object().ToWorld().Point(rig_.coll.Settings().offset); }

    // For what has reached the heart.
    void ManageHit(const Collider& other);
    void ResetPlayer();
    // One frame of turning the picture back upright.
    void UntiltPlayer();

  private:
    void Play() override;
    void ManageInput();
    void Swing(int direction);
    void TiltPlayer(int direction);

    Def rig_;
    Glide glide_{.maxSpeed = 12, .acceleration = 180, .deceleration = 60};
    float initialTimer = 0;
};

}  // namespace zomilo

#pragma once

#include "minigames/PLA/aim.h"
#include "minigames/PLA/difficulty.h"

namespace zomilo {

// Swings after the moon, and every few seconds charges and fires a beam.
class PLA_DishController final : public Component {
  public:
    static constexpr float kStartAngle = -90;
    // Seconds from the trigger "shoot" to the beam.
    static constexpr float kChargeTime = 1.5f;

    struct Def {
        const PLA_Difficulty& difficulty;
        const PlayerController& player;
        Animator& anim;
    };

    explicit PLA_DishController(Def def) : rig_(def) {}

    void DoReset();

  private:
    void Update() override;
    void FixedUpdate() override;
    void Shoot();
    void PlayChargeSound();
    void PlayShootSound();
    void CancelSound();

    Def rig_;
    PLA_Aim aim_{.acceleration = 1, .maxInertia = 1};
    KeptSound aS;
    bool cancelShootSound = false;
    float timer = 0;
};

}  // namespace zomilo

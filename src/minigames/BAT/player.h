#pragma once

#include "minigames/BAT/difficulty.h"

namespace zomilo {

// The bat: each press is a wing beat up and to that side, and between beats it falls.
class BAT_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{-2.5f, 0};

    struct Def {
        const Minigame& game;
        const BAT_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& hitParticles;
    };

    explicit BAT_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void Move(bool left);
    void TiltPlayer();
    void ScrollIfHit();
    void ManageCollision();

    Def rig_;
    bool firstInput = false;
    // Seconds since the start, until the buttons count.
    float timer = 0;
};

}  // namespace zomilo

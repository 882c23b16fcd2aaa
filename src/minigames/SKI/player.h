#pragma once

#include "minigames/SKI/difficulty.h"

namespace zomilo {

// The skier: it holds the middle line and steers against a current that pushes it to the left.
class SKI_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{1.5f, 0};

    struct Def {
        const Minigame& game;
        const SKI_Difficulty& difficulty;
        Collider& col;
        SkinLayer& look;
        Animator& anim;
        ParticleSystem& movementParticles;
        Object& hitParticles1;
    };

    explicit SKI_PlayerController(Def def);

    void DoReset();

  private:
    // Degrees a second.
    static constexpr float kFirstSpin = 1000;

    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void Carve(int direction);
    void Coast();
    void PlayMovementSound();
    void ManageBounds();
    void ManageCollision();
    void Spin();

    Def rig_;
    float currentSpeed = 0;
    // Of the wake.
    float rateOverTime = 0;
    float initialCooldown = 0;
    float soundTimer = 0;
    bool canPlayMovement = true;
    bool lookingRight = true;
    // How fast it spins after a hit, and where the boat that hit it was heading.
    float rotation = kFirstSpin;
    Vec2 collisionUp{};
};

}  // namespace zomilo

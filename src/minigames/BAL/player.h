#pragma once

#include "minigames/BAL/difficulty.h"

namespace zomilo {

// The ball: it bounces by itself, and is steered sideways.
class BAL_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 2.5f};
    static constexpr float kRadius = 0.5f;

    struct Def {
        const Minigame& game;
        Body& rb;
        Collider& coll;
        // What it bounces on.
        Layers layerMask;
        // All that is seen of it.
        Object& figure;
        Animator& animator;
        ParticleSystem& hitParticles;
    };

    explicit BAL_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Begin() override;
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void Push(int direction);
    void MovePlayer();
    void ManageBounceAnimation();
    void ManageBounce();
    void ManageCollision();

    Def rig_;
    Glide glide_{.maxSpeed = 6, .acceleration = 250, .deceleration = 150};
    // The bounce of this descent has been shown.
    bool bounced = false;
};

}  // namespace zomilo

#pragma once

#include "minigames/SEA/difficulty.h"

namespace zomilo {

// The seahorse, which sinks unless a bubble carries it, and must stay between the top and the bottom.
class SEA_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -1.75f};

    struct Def {
        const Minigame& game;
        const SEA_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        Animator& animator;
        // Is mirrored to face where it swims.
        Object& figure;
        Object& hitParticles;
    };

    explicit SEA_PlayerController(Def def);

    void SetDifficultyParas();
    void ResetPlayer();

  private:
    void Begin() override { SetDifficultyParas(); }
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact&) override { touchingBubble = true; }
    void ManageInput();
    void Swim(int direction);
    void MovePlayer();
    void ReduceSpeed();
    void ManageHit();

    Def rig_;
    Glide glide_{.maxSpeed = 10, .acceleration = 35, .deceleration = 100};
    // Units a second: the limit when it does not steer, when it does, and the one in force.
    float originalMaxFallSpeed = 0;
    float reducedFallSpeed = 0;
    float maxFallSpeed = 0;
    float previousVelY = 0;
    // It has landed once in this scene. That first landing is silent.
    bool firstBubble = false;
    bool touchingBubble = false;
    // Seconds since it started.
    float timer = 0;
};

}  // namespace zomilo

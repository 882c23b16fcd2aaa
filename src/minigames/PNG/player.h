#pragma once

#include "minigames/PNG/difficulty.h"

namespace zomilo {

// The penguin: right jumps and runs on, left runs back. Only leaving the field hurts it.
class PNG_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{-2.5f, -2.686f};
    // What its rays see.
    static constexpr Layers layerMask = Layer(1);

    struct Def {
        const Minigame& game;
        const PNG_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        Animator& anim;
        // Is mirrored while it runs back.
        Object& figure;
        Object& hitParticles;
    };

    explicit PNG_PlayerController(Def def);

    void ResetPlayer();

    bool grounded = true;

  private:
    void Play() override;
    void FixedUpdate() override;
    void ManageInput();
    void RunForward();
    void RunBack();
    void Jump();
    void MovePlayer();
    void PlayFootsteps();
    bool CheckIfGrounded();
    bool FindsGround(float offset) const;
    void CheckIfWalled();
    void CheckIfDead();
    void ManageHit();

    Def rig_;
    Glide glide_{.maxSpeed = 6, .acceleration = 40, .deceleration = 20};
    // Seconds for which right has been held in the air.
    float jumpInputPool = 0;
    // Frames for which it still counts as grounded without ice under it.
    int framesToToggleGrounded = 3;
    // Seconds since the last jump, and of unbroken falling.
    float groundedCooldownTimer = 0;
    float noGroundedTimer = 0;
    float moveSoundCooldown = 0;
};

}  // namespace zomilo

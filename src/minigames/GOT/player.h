#pragma once

#include "minigames/GOT/rocks.h"

namespace zomilo {

// The goat: it leaps from every rock that it lands on, and is steered sideways.
class GOT_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -2};

    struct Def {
        const Minigame& game;
        const GOT_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        Animator& animator;
        // A point below the hooves, and what counts as ground there.
        const Object& raycastOrigin;
        Layers layerMask;
        Pool<GOT_RockController> rocks;
        Object& hitParticles;
    };

    explicit GOT_PlayerController(Def def);

    void UpdateDifficulty() { rig_.rb.settings.gravityScale = rig_.difficulty.gravity; }
    void ResetPlayer();

  private:
    void Begin() override { Launch(); }
    void FixedUpdate() override;
    void Play() override;
    void Launch();
    void Jump(Object& rock);
    void MaintainJump();
    void ManageInput();
    void MovePlayer();
    void ManageFall();

    Def rig_;
    Glide glide_{.maxSpeed = 8, .acceleration = 250, .deceleration = 150};
    // Frames for which a jump that is stopped is made again.
    int maintainVelocity = 0;
    // Seconds since the start or the reset, counted until input is taken.
    float initialCooldown = 0;
};

}  // namespace zomilo

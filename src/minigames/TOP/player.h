#pragma once

#include "minigames/TOP/difficulty.h"

namespace zomilo {

// The spinning top, whose position is its foot. It runs both ways, and every fresh press of left is a jump.
class TOP_PlayerController final : public PlayerController {
  public:
    // Of the blocks: what it can stand on.
    static constexpr Layers layerMask = Layer(1);

    struct Def {
        const Minigame& game;
        const TOP_Difficulty& difficulty;
        Body& rb;
        // While it stands, and once it has been knocked over.
        Collider& coll;
        Collider& coll2;
        SkinLayer& look;
        Animator& anim;
        ParticleSystem& rotationParticles;
        // For each skin and the plain look.
        std::span<const Color> rotationEffectColors;
        // Effects that play when they are activated.
        Object& bump;
        Object& ballPop;
        Object& out;
        Object& ballHit;
    };

    explicit TOP_PlayerController(Def def);

    void DoReset();

  private:
    void Begin() override;
    void Play() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

    void ManageInput();
    void RunLeft();
    void RideWithTheFloor();
    void ApplyCurrentSpeed();
    void ReduceSpeed();
    void Jump();
    void Rebound(float force);

    void CheckIfGrounded();
    const Object* FindGround() const;
    void StandOn(const Object& block);

    void MeetBall(Object& ball);
    void Stomp(Object& ball);
    void MeetWall(const Object& block, Vec2 point);
    void Bump(Vec2 point);
    void CheckIfDead();
    void ManageHit(bool left);

    Def rig_;
    Glide glide_;

    bool grounded = true;
    // For which it still counts as grounded after its rays have lost the ground.
    int framesToToggleGrounded = 3;
    // Seconds since the last jump, and of falling.
    float groundedCooldownTimer = 0;
    float noGroundedTimer = 0;
    bool canPlayFloorContact = true;

    // Seconds for which left has been held in the air.
    float jumpInputPool = 0;
    // A jump is waiting for the small hop that ends it.
    bool rebound = false;
    // Seconds without input: after a start, and after bumps.
    float initialCooldown = 0;
    float blockedInput = 0;
};

}  // namespace zomilo

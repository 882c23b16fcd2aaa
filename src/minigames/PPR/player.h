#pragma once

#include "minigames/PPR/difficulty.h"

namespace zomilo {

// The paper plane: left lifts its nose and right lowers it, and it climbs or dives as steeply as it is tilted.
class PPR_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{-2.75f, 0};

    struct Def {
        const Minigame& game;
        // On the child that tilts, and that falls after a hit.
        Body& spriteBody;
        SkinLayer& look;
        // These two stay level.
        Collider& marblesCollider;
        Collider& tipCollider;
        Object& slipstream;
        ParticleSystem& hitParticles;
    };

    explicit PPR_PlayerController(Def def);

    void ManageHit(Object& other);
    void ResetPlayer();

  private:
    void Play() override;
    void ManageInput();
    void TiltPlayer();
    void UntiltPlayer();
    void MovePlayer();
    // Degrees, positive with the nose up.
    float Tilt() const { return SignedDegrees(sprite_.Rotation()); }

    Def rig_;
    Object& sprite_;
    // Its speed is how fast the nose is lowered.
    Glide glide_{.maxSpeed = 2, .acceleration = 200, .deceleration = 60};
};

// Tells the player what the tilted hull touches.
class PPR_PlayerSpriteController final : public Component {
  public:
    explicit PPR_PlayerSpriteController(PPR_PlayerController& player) : player_(player) {}

  private:
    void OnTriggerEnter(const Contact& contact) override { player_.ManageHit(contact.other); }

    PPR_PlayerController& player_;
};

}  // namespace zomilo

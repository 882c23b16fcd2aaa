#pragma once

#include "minigames/SHI/difficulty.h"

namespace zomilo {

// The ship always sails ahead. The buttons swing its sail, and the sail's angle sets how fast it turns.
class SHI_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -3};

    struct Def {
        const Minigame& game;
        const SHI_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        // Hull and sail.
        Object& figure;
        Object& shipStick;
        ParticleSystem& foamParticles;
        Object& hitParticles;
    };

    explicit SHI_PlayerController(Def def);

    void SetDifficultyParas() { rig_.rb.settings.drag = rig_.difficulty.linearDrag; }
    void ResetPlayer();

  private:
    void Play() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void Accelerate();
    void TurnSail();
    void TurnShip();
    void ManageCollision();

    Def rig_;
    // What the next physics step adds.
    Vec2 velocityToAdd{};
    float changeToAngularVelocity = 0;
    float initialCooldown = 0.5f;
    HoldSound turnSound_{.delay = 0.1f};
};

}  // namespace zomilo

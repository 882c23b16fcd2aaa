#pragma once

#include "minigames/WGN/difficulty.h"

namespace zomilo {

// The wagon: it gathers speed to either side, and whatever it touches but a marble wrecks it.
class WGN_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -2.75f};

    struct Def {
        const Minigame& game;
        const WGN_Difficulty& difficulty;
        Collider& coll;
        SkinLayer& look;
        ParticleSystem& wheelParticlesL;
        ParticleSystem& wheelParticlesR;
        Object& hitParticles;
    };

    explicit WGN_PlayerController(Def def);

    void SquishPlayer() { object().SetScale({0.9f, 1}); }
    void DoReset();

  private:
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void Drive(int direction);
    void MovePlayer();
    void ManageCollision();

    Def rig_;
    Glide glide_{.maxSpeed = 12, .acceleration = 70, .deceleration = 70};
    // Units a second at which the wreck sinks.
    float hitSpeed = 0;
};

}  // namespace zomilo

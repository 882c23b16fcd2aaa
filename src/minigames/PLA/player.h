#pragma once

#include "minigames/PLA/difficulty.h"

namespace zomilo {

// A pivot at the planet's centre, which the buttons spin and which carries the moon around.
class PLA_PlayerController final : public PlayerController {
  public:
    static constexpr float kStartAngle = -45;

    struct Def {
        const Minigame& game;
        const Object& moon;
        // All that shows of the moon.
        Object& figure;
        Collider& coll;
        Object& hitParticles;
        // A part of them.
        Object& dust;
        // What `inertia` loses in a second.
        float deceleration;
    };

    explicit PLA_PlayerController(Def def);

    Vec2 Position() const override { return rig_.moon.Position(); }
    void ManageCollision();
    void ResetPlayer();

  private:
    void Begin() override;
    void Play() override;
    void FixedUpdate() override;
    void Move();

    Def rig_;
    // Degrees a physics step, counter-clockwise.
    float inertia = 0;
    HoldSound moveSound_{.delay = 0.05f};
};

// Keeps the moon upright, and tells the player what touches it.
class PLA_MoonController final : public Component {
  public:
    explicit PLA_MoonController(PLA_PlayerController& player) : player_(player) {}

  private:
    void Update() override { object().SetRotation(0); }
    void OnTriggerEnter(const Contact& contact) override;

    PLA_PlayerController& player_;
};

}  // namespace zomilo

#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The duck: left dives, right rises or jumps. It is hit when the sponges have pushed it out of the field.
class DUC_PlayerController final : public PlayerController {
  public:
    static constexpr float kWaterLine = 0.4375f;
    static constexpr Vec2 kStart{-3.25f, kWaterLine};

    struct Def {
        const Minigame& game;
        Body& rb;
        Collider& coll;
        // The spray of the surface, and the bubbles of a deep dive.
        ParticleSystem& ps;
        ParticleSystem& ps2;
        Object& hitParticles;
    };

    explicit DUC_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnCollisionStay(const Contact& contact) override;
    void OnTriggerEnter(const Contact& contact) override;
    void ManageGravity();
    void Settle();
    void DriftHome();
    void ManageInput();
    void Dive();
    void Paddle(float gravityScale);
    void Jump();
    void Clamp();
    void ManegeBounds();
    void ManageHit();

    Def rig_;
    // Seconds of the window in which crossings of the water line are counted, and their count.
    float gravityCorrectionTimer = 0;
    int gravityChangesCounter = 0;
    float initialTimer = 0;
    // A jump may start.
    bool jumpActive = true;
};

}  // namespace zomilo

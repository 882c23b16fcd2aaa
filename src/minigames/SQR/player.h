#pragma once

#include "minigames/SQR/pinecones.h"

namespace zomilo {

// The flying squirrel: it glides sideways, keeps its speed when let go, and wraps around the edges.
class SQR_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 3};

    struct Def {
        const Minigame& game;
        Body& rb;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& hitParticles;
    };

    explicit SQR_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnTriggerEnter(const Contact& contact) override;
    void ManageInput();
    void MovePlayer();
    void ManageHit(SQR_PineconeController& pinecone);

    Def rig_;
    // Units a second, to the right.
    float currentSpeed = 0;
};

}  // namespace zomilo

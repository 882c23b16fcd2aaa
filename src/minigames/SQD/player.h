#pragma once

#include "minigames/SQD/difficulty.h"

namespace zomilo {

// The squid: each press is a stroke up and to that side, and between strokes it sinks.
class SQD_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{-2, 1};

    struct Def {
        const Minigame& game;
        const SQD_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& bubbles;
        Object& bubblesHit;
        Object& bgParticles_1;
        Object& bgParticles_2;
    };

    explicit SQD_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void Move(Vec2 stroke);
    void ManageBounds();
    void MoveBackground(Object& layer, float factor) const;
    void ManageCollision();

    Def rig_;
    bool firstInput = false;
    float yWhenHit = 0;
};

}  // namespace zomilo

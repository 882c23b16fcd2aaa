#pragma once

#include "minigames/MNK/difficulty.h"

namespace zomilo {

// The monkey: each step takes it from between two vines onto one, or from one to between two.
class MNK_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{-2.5f, -2.75f};
    static constexpr float kStep = 0.625f;

    struct Def {
        const Minigame& game;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& hitParticles;
    };

    explicit MNK_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void MovePlayer(int direction);
    void ManageCollision();
    void ResetSprite();

    Def rig_;
    // Seconds until the next step is allowed.
    float inputCooldown = 0.4f;
    // It hangs between two vines.
    bool armsStretched = true;
};

}  // namespace zomilo

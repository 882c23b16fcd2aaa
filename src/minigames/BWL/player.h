#pragma once

#include "minigames/BWL/ball_texture.h"

namespace zomilo {

// The ball: it keeps its sideways speed until it is steered or a pin throws it aside. Only the gutters hurt.
class BWL_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 3};

    struct Def {
        const Minigame& game;
        const BWL_Difficulty& difficulty;
        SkinLayer& face;
        BWL_BallTextureController& texture;
        Animator& anim;
        Object& hitParticles;
    };

    explicit BWL_PlayerController(Def def);

    void DoReset();

  private:
    void Play() override;
    void OnTriggerEnter(const Contact& contact) override;
    void ManageInput();
    void MovePlayer();
    void ManageBounds();
    void ManageBump(const Object& pin);
    void ManageHit();

    Def rig_;
    float currentSpeed = 0;
    // It is in a gutter.
    bool preHit = false;
    // Seconds until it can be steered.
    float inputCooldown = 0.3f;
};

}  // namespace zomilo

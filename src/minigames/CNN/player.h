#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The boat, which sails to and fro under the galleon's fire and drags it along a little.
class CNN_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{2, -2.75f};

    struct Def {
        const Minigame& game;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& wake;
        Object& hitParticles;
        Object& bigShip;
    };

    explicit CNN_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Begin() override;
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void MovePlayer();
    void ManageCollision();

    Def rig_;
    Glide glide_{.maxSpeed = 5.5f, .acceleration = 250, .deceleration = 150};
};

}  // namespace zomilo

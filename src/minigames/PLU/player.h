#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The owlet, which glides along the top while the gorge rises past it.
class PLU_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 3.25f};

    struct Def {
        const Minigame& game;
        Body& rb;
        Collider& coll;
        SkinLayer& look;
        Object& hitParticles;
    };

    explicit PLU_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Begin() override;
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void ManageCollision(const Body& rock);

    Def rig_;
    Glide glide_{.maxSpeed = 12, .acceleration = 70, .deceleration = 120};
};

}  // namespace zomilo

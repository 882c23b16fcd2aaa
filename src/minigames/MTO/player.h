/*
 * Moves the ship and switches its parts off on a hit; ResetPlayer restores them for the next
 * start.
 */
#pragma once

#include "minigames/MTO/bullets.h"

namespace zomilo {

// The ship, which glides along the bottom and wraps around at the sides.
class MTO_PlayerController final : public PlayerController {
  public:
    // A reset brings the ship to x 0, where MoveStars centres the stars without a slide.
    static constexpr Vec2 kStart{0, -3.25f};

    // The ship keeps references, so the parts have to live as long as it does.
    struct Def {
        const Minigame& game;
        Collider& coll;
        SkinLayer& look;
        Object& flame;
        MTO_BulletSpawner& bulletSpawner;
        Object& hitParticles;
        Object& bgParticles1;
        Object& bgParticles2;
    };

    explicit MTO_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void MoveStars(Object& layer, float distance) const;
    void ManageHit();

    Def rig_;
    Glide glide_{.maxSpeed = 6, .acceleration = 50, .deceleration = 60};
};

}  // namespace zomilo

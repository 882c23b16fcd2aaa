#pragma once

#include "minigames/CRA/bullets.h"

namespace zomilo {

// The crab: each press kicks it sideways and up, and both claws shoot down. It is lost if it rises out of the field.
class CRA_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 3.3125f};
    // What leaves at one side shows at the other, this far away.
    static constexpr float kWrapWidth = 8;

    struct Def {
        const Minigame& game;
        Body& rb;
        std::vector<Collider*> colls;
        Animator& leftClaw;
        Animator& rightClaw;
        const CRA_BulletSpawner& bulletSpawner;
        Object& hitParticles;
    };

    explicit CRA_PlayerController(Def def);

    void DoReset();

  private:
    void Play() override;
    void ManageInput();
    void TriggerClaw(int side);
    void Shoot(int side) const;
    void ManegeBounds();
    void ManageHit();

    Def rig_;
    float initialTimer = 0;
    float cooldown = 0;
};

}  // namespace zomilo

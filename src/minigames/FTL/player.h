#pragma once

#include "minigames/FTL/ladder.h"
#include "minigames/common/pattern.h"

namespace zomilo {

// The climber: left is down the ladder and right is up, ever faster while the button is held.
class FTL_PlayerController final : public PlayerController {
  public:
    struct Def {
        const Minigame& game;
        FTL_Ladder ladder;
        Collider& coll;
        SkinLayer& look;
        Object& hitParticles;
    };

    explicit FTL_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnTriggerEnter(const Contact& contact) override;
    void ManageInput();
    void MovePlayer(bool left);
    void ManageHit();

    Def rig_;
    // Units of height a second.
    float speed = 2;
};

}  // namespace zomilo

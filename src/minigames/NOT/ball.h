/*
 * Declares the controller of a ball that a Body moves, with one DoReset serving both Start and
 * outside callers.
 */
#pragma once

#include "minigames/NOT/difficulty.h"
#include "minigames/NOT/player.h"

namespace zomilo {

class NOT_BallController final : public Component {
  public:
    static constexpr Vec2 kStart{0, 3.5625f};

    struct Def {
        const NOT_Difficulty& difficulty;
        NOT_PlayerController& paddle;
        Body& rb;
        // Shown where it bounces.
        Object& ring;
    };

    explicit NOT_BallController(Def def) : rig_(def) {}

    void DoReset();

  private:
    void Start() override { DoReset(); }
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void KeepMoving();
    void TakeSpin();

    // Copying Def copies only its references, so the level, paddle, body and ring must outlive
    // this component.
    Def rig_;
    // It is lost.
    bool hit = false;
};

}  // namespace zomilo

#pragma once

#include "minigames/HEL/difficulty.h"

namespace zomilo {

// The helicopter: it climbs while any button is held, backwards with left and forwards with right, and falls otherwise.
class HEL_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{-3, 2};
    // Until the first input it only sinks slowly.
    static constexpr float kHoverGravity = 0.2f;

    struct Def {
        const Minigame& game;
        const HEL_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& hitParticles;
    };

    explicit HEL_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnCollisionEnter(const Contact& contact) override;
    void ManageInput();
    void Climb(int direction);
    void ManageCollision();

    Def rig_;
    Flipbook rotor_;
    // A button is held.
    bool animate = false;
    bool firstInput = false;
};

}  // namespace zomilo

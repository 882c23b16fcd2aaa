#pragma once

#include "minigames/BEE/difficulty.h"

namespace zomilo {

// The bee, which always flies where it faces. The buttons turn it.
class BEE_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -3.25f};

    struct Def {
        const Minigame& game;
        const BEE_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
        SkinLayer& look;
        Animator& animator;
        Object& hitParticles;
        // For a hit that is out of sight.
        Object& exitParticles;
    };

    explicit BEE_PlayerController(Def def);

    void UpdateDifficulty() { scrollSpeed = rig_.difficulty.speed; }
    void ResetPlayer();

  private:
    void Play() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const Contact& contact) override;
    void ManageInput();
    void ManageBounds();
    void ManageHit(const Object& captor);

    Def rig_;
    float scrollSpeed = 0;
    float initialTimer = 0;
    // What it follows while it is hit: the plant that has caught it, or itself at the end of the field.
    const Object* plant = nullptr;
};

}  // namespace zomilo

#pragma once

#include "minigames/FRO/lilypads.h"

namespace zomilo {

// The frog: it rides its pad downstream, and each press is a hop to the next pad above on that side.
class FRO_PlayerController final : public PlayerController {
  public:
    struct Def {
        const Minigame& game;
        const FRO_Difficulty& difficulty;
        const FRO_LilypadSpawner& lilypads;
        Collider& coll;
        SkinLayer& look;
        // Has the states "hop" and "land".
        Animator& animator;
        // Shows in its place after a hit: the water, and the frog going under.
        Object& splashTR;
        SpriteRenderer& sinkingFrog;
        // For a splash out of sight.
        Object& exitParticles;
    };

    explicit FRO_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Begin() override { rig_.sinkingFrog.sprite = SkinSheet()["frog-hit"]; }
    void Play() override;
    void OnCollisionEnter(const Contact&) override { ManageHit(); }
    void ManageInput();
    void Jump(bool left);
    void InvalidMovement();
    void MovePlayer();
    void FollowJump();
    bool ManageHit();

    Def rig_;
    bool jumping = false;
    const Object* targetLilypad = nullptr;
    Vec2 previousPlayerPos{};
    // From 0 to 1 over a hop.
    float jumpTimer = 0;
    // Seconds since the start.
    float timer = 0;
};

}  // namespace zomilo

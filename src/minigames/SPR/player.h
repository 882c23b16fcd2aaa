#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The spider, which slides to and fro on its thread. Nails do not hurt it: being carried off by one does.
class SPR_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, 3};

    struct Def {
        const Minigame& game;
        Body& rb;
        Collider& coll;
        Animator& anim;
        Object& playerSprite;
        Object& thread;
        Object& hitParticles;
        Component& nailSpawner;
        Component& marbleSpawner;
    };

    explicit SPR_PlayerController(Def def);

    void ResetPlayer();

  private:
    // The buttons that have been down since the last physics step.
    struct Latch {
        bool left = false;
        bool right = false;
        bool pressed = false;
    };

    void Begin() override;
    void Play() override;
    void FixedUpdate() override;
    bool TakesInput() const { return globalInput->gameInputActive && !hit; }
    void ManageInput();
    void ApplyInput();
    void Slide(float direction);
    void LimitMovement();
    void StopAtEdge(float side);
    void ManageHit();
    void SetInPlay(bool inPlay);

    Def rig_;
    Latch latch_;
};

// Draws the spider back to the height at which it hangs; a nail is stronger. It comes after the player's controller,
// which stops all rise and fall while it steers or rests against an edge.
class SPR_Tether final : public Component {
  public:
    // Units a second for each unit away from that height.
    SPR_Tether(Body& body, float rate) : rb(body), rate_(rate) {}

  private:
    void FixedUpdate() override { rb.velocity.y = (SPR_PlayerController::kStart.y - object().Y()) * rate_; }

    Body& rb;
    float rate_;
};

// Keeps its object just below the spider, except while a reset is pending.
class SPR_PlayerCenterController final : public Component {
  public:
    SPR_PlayerCenterController(const Object& player, const Reset& reset) : player_(player), reset_(reset) {}

  private:
    void Update() override;

    const Object& player_;
    const Reset& reset_;
};

}  // namespace zomilo

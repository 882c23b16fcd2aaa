#pragma once

#include "minigames/RAT/difficulty.h"

namespace zomilo {

// The rat walks, and drops from one rising platform to the next. It has no body: rays find the floor and the walls.
// It must be made after the platforms, so that in every frame they have moved before it does.
class RAT_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -2};

    struct Def {
        const Minigame& game;
        const RAT_Difficulty& difficulty;
        Collider& col;
        SkinLayer& look;
        Animator& animator;
        // For a fall out of the bottom, and for being carried out of the top.
        Object& splash;
        Object& knock;
    };

    explicit RAT_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void ManageGravity();
    void ManageInput();
    void Walk(int direction);
    void ManageBounds();
    void ManageCollision();

    Def rig_;
    Flipbook legs_;
    // Units a second, against the platforms.
    float gravitySpeed;
    // It stood in the last frame.
    bool previousWallHit = false;
    // Until then it rises as if it stood.
    bool firstInput = false;
    bool animate = false;
};

}  // namespace zomilo

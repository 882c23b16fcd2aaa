#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// The rider: the buttons tilt the line, and the hook runs towards its lower end.
class ZIP_PlayerController final : public PlayerController {
  public:
    // Of the hook, and of the middle of the line.
    static constexpr Vec2 kStart{0, -2.5f};
    static constexpr float kHookDepth = 0.1f;

    struct Def {
        const Minigame& game;
        Object& lineTR;
        // Runs along the line. The hook follows it, and carries the rider.
        Body& hookJointRB;
        Object& hookTR;
        Collider& coll;
        SkinLayer& look;
        Object& hitParticles;
    };

    explicit ZIP_PlayerController(Def def);

    void ResetPlayer();

  private:
    void Play() override;
    void OnTriggerEnter(const Contact& contact) override;
    void RelocateHook();
    void ManageInput();
    void TiltLine(float side);
    void StraightenLine();
    void LimitVelocity();
    void ManageHit(const Object& tree);

    Def rig_;
    // Degrees a frame, counter-clockwise.
    float currentSpeed = 0;
};

}  // namespace zomilo

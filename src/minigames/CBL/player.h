#pragma once

#include "minigames/CBL/difficulty.h"

namespace zomilo {

// The car's root, which is what steers. Its child, the body, is what balls and pennants touch and what tilts.
class CBL_PlayerController final : public PlayerController {
  public:
    static constexpr Vec2 kStart{0, -3.125f};

    struct Def {
        const Minigame& game;
        const CBL_Difficulty& difficulty;
        Body& rb;
        Collider& coll1;
        Collider& coll2;
        SkinLayer& look;
        Object& hitParticles;
    };

    explicit CBL_PlayerController(Def def);

    void ManageHit();
    // A ball may have pushed the body off the root: three frames from now it is put back.
    void CallResetColliders() { callResetColliders = 3; }
    void ResetPlayer();

  private:
    void Play() override;
    void ManageInput();
    void MovePlayer();
    void TiltPlayer(int direction);
    void UntiltPlayer();
    float Tilt() const { return TiltOf(body_); }
    void ResetColliders();
    void SetSolid(bool solid);

    Def rig_;
    Object& body_;
    Glide glide_{.maxSpeed = 13, .acceleration = 50, .deceleration = 80};
    // Frames to go.
    int callResetColliders = 0;
};

// On the car's body: holds it on the car's line, and tells the car what touches it.
class CBL_PlayerColliderController final : public Component {
  public:
    CBL_PlayerColliderController(CBL_PlayerController& car, Body& body) : car_(car), rb(body) {}

  private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void CheckPush();

    CBL_PlayerController& car_;
    Body& rb;
};

}  // namespace zomilo

#pragma once

#include "minigames/CBL/difficulty.h"

namespace zomilo {

// Rolls down with the field until the car drives it up, or knocks it aside.
class CBL_BallController final : public Component {
  public:
    struct Def {
        const CBL_Difficulty& difficulty;
        Body& rb;
        Collider& coll;
    };

    explicit CBL_BallController(Def def) : rig_(def) {}

    // Sets it rolling, once it has been placed.
    void Enable();
    void Disable();
    bool Rising() const { return rig_.rb.velocity.y > 0; }

  private:
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
    void AddRollingVelocity();
    bool IsDrivenBy(const Object& car) const;

    Def rig_;
    bool ensureVerticalSpeedNextFrame = false;
};

// For trying out a ball's body by itself: it rolls down the left of the field again and again.
class CBL_BallTest final : public Component {
  public:
    CBL_BallTest(const CBL_Difficulty& difficulty, Body& body) : difficulty_(difficulty), rb(body) {}

  private:
    void Update() override;

    const CBL_Difficulty& difficulty_;
    Body& rb;
    int frames_ = 0;
};

}  // namespace zomilo

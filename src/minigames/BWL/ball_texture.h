/*
 * Scrolls the ball's surface without end: each frame both strips move down at the lane's speed,
 * and one that has sunk below kLowest is put back on top of the other.
 */
#pragma once

#include "minigames/BWL/difficulty.h"

namespace zomilo {

// The ball's surface: two strips that take turns at running down behind its outline.
class BWL_BallTextureController final : public Component {
  public:
    struct Def {
        const BWL_Difficulty& difficulty;
        Object& upper;
        Object& lower;
    };

    explicit BWL_BallTextureController(Def def) : rig_(def) { Rewind(); }

    void Rewind() {
        rig_.upper.SetLocalPosition({0, kFirstHeight + kStripHeight});
        rig_.lower.SetLocalPosition({0, kFirstHeight});
    }

  private:
    static constexpr float kStripHeight = 3.3125f;
    static constexpr float kFirstHeight = -1.125f;
    static constexpr float kLowest = -3;

    void Update() override {
        for (Object* strip : {&rig_.upper, &rig_.lower}) {
            strip->SetLocalY(strip->LocalPosition().y - rig_.difficulty.scroll * Time::Delta());
        }
        GoRound(rig_.upper, rig_.lower);
        GoRound(rig_.lower, rig_.upper);
    }
    static void GoRound(Object& strip, const Object& twin) {
        // Measured from the twin, so that an overshoot leaves no gap: with the strip at -3.1 the
        // twin is at 0.2125, and the strip goes to 3.525.
        if (strip.LocalPosition().y < kLowest) strip.SetLocalY(twin.LocalPosition().y + kStripHeight);
    }

    Def rig_;
};

}  // namespace zomilo

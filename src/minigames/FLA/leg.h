#pragma once

#include "engine/runtime.h"

namespace zomilo {

// One leg of the flamingo. Only the lower leg turns and changes its length; the foot stays flat.
struct FLA_Leg {
    // Lengths are in sixteenths of a unit.
    static constexpr float kUnitsPerLength = 1.0f / 16;
    static constexpr float kStandingLength = 37;
    static constexpr float kFoldedLength = 10;
    // From straight down to straight forward, which is to the left.
    static constexpr float kFoldedAngle = -90;
    // From the far end of the lower leg.
    static constexpr Vec2 kFootOffset{0.0625f, -0.0625f};
    // Where a far end stops when it is lowered.
    static constexpr float kSand = -2.9375f;

    // A child of the body, which pivots at the knee. Its vertical scale is its length.
    Object& shin;
    Object& foot;
    // Upper leg, lower leg and foot.
    std::array<SpriteRenderer*, 3> limbs;

    float Length() const { return shin.Scale().y; }
    void SetLength(float length) { shin.SetScaleY(length); }
    Vec2 FarEnd() const { return shin.ToWorld().Point({0, -kUnitsPerLength}); }

    void Stand();
    void Fold();
    void Grow();
    // Grows, and swings down so that the far end comes straight down at that x, until it is on the sand.
    void LowerAt(float x);
    // Takes the angle and the length that put the far end there.
    void Reach(Vec2 target);
    void MatchFoot() { foot.SetPosition(FarEnd() + kFootOffset); }
};

}  // namespace zomilo

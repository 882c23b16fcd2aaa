/*
 * Poses a lower leg through two values, its angle at the knee and its vertical scale, which is its
 * length. Nothing here moves the foot, so callers place it afterwards, mostly with MatchFoot.
 */
#include "minigames/FLA/leg.h"

namespace zomilo {
namespace {

// Sixteenths of a unit a second.
constexpr float kGrowth = 150;

}  // namespace

void FLA_Leg::Stand() {
    shin.SetRotation(0);
    SetLength(kStandingLength);
}

void FLA_Leg::Fold() {
    shin.SetRotation(kFoldedAngle);
    SetLength(kFoldedLength);
}

void FLA_Leg::Grow() { SetLength(Length() + kGrowth * Time::Delta()); }

void FLA_Leg::LowerAt(float x) {
    Grow();
    const Vec2 knee = shin.Position();
    if (FarEnd().x < x) {
        const float sine = (x - knee.x) / (Length() * kUnitsPerLength);
        shin.SetRotation(Degrees(std::asin(std::clamp(sine, -1.0f, 1.0f))));
    }
    // At a fixed angle the drop below the knee grows with the length, so this ratio puts the far
    // end exactly on the sand.
    if (const float y = FarEnd().y; y < kSand) SetLength(Length() * (knee.y - kSand) / (knee.y - y));
}

void FLA_Leg::Reach(Vec2 target) {
    const Vec2 way = target - shin.Position();
    // A leg at rotation 0 points straight down, a direction of -90 degrees, hence the 90 added.
    shin.SetRotation(AngleOf(way) + 90);
    SetLength(glm::length(way) / kUnitsPerLength);
}

}  // namespace zomilo

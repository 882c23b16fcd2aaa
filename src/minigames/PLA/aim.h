#pragma once

#include "engine/runtime.h"

namespace zomilo {

// How the dish and the chasers turn towards the moon. Nothing damps it, so they swing past and back.
struct PLA_Aim {
    // What `inertia` gains in a second, and its limit.
    float acceleration;
    float maxInertia;
    // Degrees a physics step, counter-clockwise.
    float inertia = 0;

    void Steer(const Object& self, Vec2 target) {
        const float angle = SignedDegrees(AngleOf(target - self.Position()) - (self.Rotation() + 90));
        inertia = std::clamp(inertia + glm::sign(angle) * acceleration * Time::Delta(), -maxInertia, maxInertia);
    }
};

}  // namespace zomilo

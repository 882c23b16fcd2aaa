#pragma once

#include "engine/runtime.h"

namespace zomilo {

// Sideways motion that builds up while a direction is held and dies away when none is.
struct Glide {
    // Units a second, and units a second squared.
    float maxSpeed;
    float acceleration;
    float deceleration;

    // Positive to the right.
    float currentSpeed = 0;
    bool receivingInput = false;

    // Towards -1 (left) or 1 (right); 0 does nothing. It tests before it adds, so it may end a step above maxSpeed.
    void Accelerate(int direction, float factor = 1) {
        const auto side = float(direction);
        if (currentSpeed * side < maxSpeed) currentSpeed += side * acceleration * Time::Delta() * factor;
    }
    // Stops it dead if it is moving against that direction.
    void StopIfAgainst(int direction) {
        if (currentSpeed * float(direction) < 0) currentSpeed = 0;
    }
    // Only without input.
    void ReduceSpeed() {
        if (!receivingInput) currentSpeed = MoveTowards(currentSpeed, 0, deceleration * Time::Delta());
    }
    // The way that it goes in this frame.
    float Step() const { return currentSpeed * Time::Delta(); }
};

// What has passed one of the edges at ±edge comes in at the other.
constexpr float WrapAround(float x, float edge) { return x < -edge ? x + 2 * edge : (x > edge ? x - 2 * edge : x); }

}  // namespace zomilo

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
    // Stops any motion the other way first, and never passes maxSpeed.
    void AccelerateSharply(int direction) {
        StopIfAgainst(direction);
        Accelerate(direction);
        currentSpeed = std::clamp(currentSpeed, -maxSpeed, maxSpeed);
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

// The same, but it comes in exactly on the other edge, however far it had gone.
inline float ReenterOpposite(float x, float edge) { return std::abs(x) > edge ? -std::copysign(edge, x) : x; }

// What would stand beyond ±from is put at ±edge, so that no doubtful gap is left beside it.
inline float SnapToEdge(float x, float from, float edge) { return std::abs(x) > from ? std::copysign(edge, x) : x; }

// How far a steering figure is tilted, counter-clockwise: the sine of half its angle.
inline float TiltOf(const Object& figure) { return std::sin(Radians(SignedDegrees(figure.Rotation())) / 2); }

}  // namespace zomilo

/*
 * Angles, easing, transforms and colours for the rest of the engine. Angles are in degrees,
 * counter-clockwise from +x, and differences and headings go through WrapDegrees, so that they
 * agree across the seam at 360. A transform is two axes and an origin, and colours are mixed
 * channel by channel in rounded bytes.
 */
#include "engine/math.h"

namespace zomilo {

float WrapDegrees(float degrees) {
    if (degrees >= 0 && degrees < 360) return degrees;
    // fmod keeps the sign: -450 leaves -90, which becomes 270.
    const float rest = std::fmod(degrees, 360.0f);
    const float wrapped = rest < 0 ? rest + 360 : rest;
    // A tiny negative angle rounds up to 360.
    return wrapped < 360 ? wrapped : 0;
}

// The result lies above -180 and goes up to 180: 270 becomes -90.
float SignedDegrees(float degrees) {
    const float wrapped = WrapDegrees(degrees);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

// Quarter turns are exact, as cos and sin in floats would leave a tiny remainder and tilt upright
// rectangles.
Vec2 Heading(float degrees) {
    const float angle = WrapDegrees(degrees);
    if (angle == 0) return {1, 0};
    if (angle == 90) return {0, 1};
    if (angle == 180) return {-1, 0};
    if (angle == 270) return {0, -1};
    return {std::cos(Radians(angle)), std::sin(Radians(angle))};
}

float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

Vec2 WithLength(Vec2 vector, float length) {
    const float current = glm::length(vector);
    return current > 0 ? vector * (length / current) : Vec2{};
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float step) {
    return std::abs(target - current) <= step ? target : current + std::copysign(step, target - current);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float step) {
    return glm::distance(current, target) <= step ? target : current + WithLength(target - current, step);
}

Vec2 RotateTowards(Vec2 direction, Vec2 target, float stepDegrees) {
    const float angle = AngleOf(direction);
    // The signed difference turns the short way: from 170 to -170 is +20, not -340.
    const float turn = std::clamp(SignedDegrees(AngleOf(target) - angle), -stepDegrees, stepDegrees);
    return Heading(angle + turn) * glm::length(direction);
}

// The caller keeps the velocity between calls; it is both read and updated here.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The exact solution of a critically damped spring over one step.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * deltaTime;
    const float decay = std::exp(-omega * deltaTime);
    const float nextOffset = (offset + drift) * decay;
    // A changed sign means that the target was passed, so the motion ends there.
    if (offset * nextOffset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - omega * drift) * decay;
    return target + nextOffset;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = Heading(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Point(rect.Center());
    // The axes' absolute values give the upright box round a turned one: a unit square at 45
    // degrees has half sides of about 0.71.
    const Vec2 half = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
    return {center - half, center + half};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    // A flattened transform has no inverse; the factor 0 makes one that sends every point to the
    // origin.
    const float factor = determinant != 0 ? 1 / determinant : 0;
    Affine inverse{Vec2{y.y, -x.y} * factor, Vec2{-y.x, x.x} * factor};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(Lerp<float>(a, b, t) + 0.5f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Color operator*(Color a, Color b) {
    // Adding 127 rounds to the nearest byte, and a factor of 255 leaves the other value unchanged.
    const auto product = [](uint8_t p, uint8_t q) { return uint8_t((p * q + 127) / 255); };
    return {product(a.r, b.r), product(a.g, b.g), product(a.b, b.b), product(a.a, b.a)};
}

}  // namespace zomilo

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace zomilo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float Radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180); }
constexpr float Degrees(float radians) { return radians * (180 / std::numbers::pi_v<float>); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The same angle in [0, 360).
float WrapDegrees(float degrees);
// The same angle in (-180, 180].
float SignedDegrees(float degrees);
// The unit vector at an angle counter-clockwise from +x; exact on the axes.
Vec2 Heading(float degrees);
// The angle of a vector, counter-clockwise from +x.
float AngleOf(Vec2 direction);
// The direction of a vector at another length. The zero vector stays zero.
Vec2 WithLength(Vec2 vector, float length);

// t is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return t >= 1 ? to : from + (to - from) * std::max(t, 0.0f);
}
float SmoothStep(float from, float to, float t);

// Each moves by at most the step and lands exactly on the target.
float MoveTowards(float current, float target, float step);
Vec2 MoveTowards(Vec2 current, Vec2 target, float step);
Vec2 RotateTowards(Vec2 direction, Vec2 target, float stepDegrees);

// Critically damped approach that takes about smoothTime seconds. The caller keeps the velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Centered(Vec2 size) { return {size * -0.5f, size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Touches(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    bool Holds(const Rect& other) const { return Intersection(other) == other; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// Takes (1, 0) to origin + x and (0, 1) to origin + y.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});
    bool Upright() const { return x.y == 0 && y.x == 0; }
    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    // A map that flattens the plane has none; its axes come back as zero.
    Affine Inverse() const;
    Affine operator*(const Affine& first) const { return {Vector(first.x), Vector(first.y), Point(first.origin)}; }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, uint8_t alpha = 255) {
        return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha};
    }
    static constexpr Color Grey(uint8_t level) { return {level, level, level, 255}; }
    constexpr Color WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack = Color::Grey(0);
inline constexpr Color kInk = Color::Hex(0x1d1a38);

Color Lerp(Color from, Color to, float t);
// One colour seen through another.
Color operator*(Color a, Color b);

}  // namespace zomilo

#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace zomilo {

// Queries see every running collider, triggers too, where its transform has it now.

inline constexpr float kEndlessRay = 1000;

struct RayHit {
    Object* object;
    Collider* collider;
    Vec2 point;
    // 0 for a collider that the ray starts in.
    float distance;
};

// The direction may have any length.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, Layers layers = kAllLayers);
// Nearest first, and in the order of creation at equal distances.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, Layers layers = kAllLayers);

// The one furthest in front.
Collider* OverlapPoint(Vec2 point, Layers layers = kAllLayers);
// In the order of creation.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, Layers layers = kAllLayers);

}  // namespace zomilo

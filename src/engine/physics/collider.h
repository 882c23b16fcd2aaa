#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/math.h"
#include "engine/world/component.h"

namespace zomilo {

// Shapes are centred on the collider's offset, and follow its object's position, rotation and scale.
struct Circle {
    float radius;
};
struct Box {
    float width;
    float height;
};
// Rounded at the ends of its longer side. It slides over the seams between tiles, where a box can snag.
struct Capsule {
    float width;
    float height;
};
// Convex, with three to eight corners.
struct Polygon {
    std::vector<Vec2> corners;
};
using Shape = std::variant<Circle, Box, Capsule, Polygon>;

// A set of up to sixteen layers.
using Layers = uint16_t;
constexpr Layers Layer(int number) { return Layers(1 << number); }
inline constexpr Layers kDefaultLayer = Layer(0);
inline constexpr Layers kAllLayers = 0xffff;

class Collider;
struct ColliderProxy;

// Reported after the physics step to the running components of a collider's object, and of its body's object.
// Enter comes once per overlap; Stay comes on every step of it, the first included.
struct Contact {
    // The other collider's object.
    Object& other;
    Collider& otherCollider;
    Collider& ownCollider;
    // In the world.
    Vec2 point;
};

// A shape that meets others. It belongs to the nearest Body on its object or above it, and needs none: colliders that
// are only moved by their transform meet too. A contact is a trigger contact if either side is a trigger.
class Collider final : public Component {
  public:
    struct Def {
        Shape shape;
        Vec2 offset{};
        // A trigger reports contacts and pushes nothing.
        bool trigger = false;
        Layers layer = kDefaultLayer;
        // Two colliders do not meet if either ignores the other's layer.
        Layers ignores = 0;
        // A contact takes the geometric mean of the two frictions and the greater restitution.
        float friction = 0.4f;
        float restitution = 0;
        // Solid only to what lands on it from above.
        bool oneWay = false;
        bool enabled = true;
    };

    explicit Collider(Def def);
    ~Collider() override;

    const Def& Settings() const { return def_; }
    void SetShape(Shape shape, Vec2 offset = {});
    // The box around it, and its outline, in the world.
    Rect Bounds() const;
    std::vector<Vec2> Outline() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Def def_;
    std::unique_ptr<ColliderProxy> proxy_;
};

}  // namespace zomilo

#pragma once

#include <memory>
#include <optional>

#include "engine/math.h"
#include "engine/world/component.h"

namespace zomilo {

struct BodyProxy;

// Lets physics move its object. Writing the object's transform teleports it and keeps its velocity; switching it off
// clears its velocity and forces.
class Body final : public Component {
  public:
    // Holds the body's origin on the x axis of another object, wherever that is moved or turned.
    struct Slider {
        const Object* rail;
        // Units along the rail from its origin.
        float min;
        float max;
    };

    struct Def {
        // Moves by its velocity alone, and pushes dynamic bodies as if it had no end of mass.
        bool kinematic = false;
        float mass = 1;
        // 0 takes it from the mass and the solid colliders of the body's first step.
        float inertia = 0;
        Vec2 centerOfMass{};
        float gravityScale = 1;
        float drag = 0;
        float angularDrag = 0.05f;
        bool freezeX = false;
        bool freezeY = false;
        bool freezeRotation = false;
        // Keeps a fast body from passing through other dynamic ones; nothing passes through the rest.
        bool continuous = false;
        std::optional<Slider> slider;
    };

    explicit Body(Def def);
    ~Body() override;

    // Any of them can be changed at any time.
    Def settings;
    // Units per second; degrees per second, counter-clockwise.
    Vec2 velocity{};
    float angularVelocity = 0;

    // They add up and act for the next step only, which changes the velocity by force * Time::kStep / mass.
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    // No velocity and no spin.
    void Halt();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics;

    std::unique_ptr<BodyProxy> proxy_;
};

}  // namespace zomilo

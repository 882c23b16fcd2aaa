#pragma once

#include <box2d/box2d.h>

#include <variant>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

// What the physics keeps of each body and collider. Box2D appears in no header outside this folder.

namespace zomilo {

inline b2Vec2 ToBox2d(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2d(b2Vec2 vector) { return {vector.x, vector.y}; }

// An object's world position and rotation, which is all that a rigid frame takes from it.
struct Frame {
    Vec2 position{};
    float rotation = 0;

    static Frame Of(const Object& object);
    bool operator==(const Frame&) const = default;
    void PlaceBody(b2Body& body) const { body.SetTransform(ToBox2d(position), Radians(rotation)); }
};

// A convex piece of a collider; a capsule has three.
struct Piece {
    std::variant<b2CircleShape, b2PolygonShape> shape;

    const b2Shape& Get() const {
        return std::visit([](const b2Shape& any) -> const b2Shape& { return any; }, shape);
    }
};

struct BodyProxy {
    explicit BodyProxy(Body& owner) : body(owner) {}

    // A step's order: Place, the colliders' Push, Push, the solve, Pull.
    void Place(b2World& world);
    void Push(b2World& world);
    void Pull();
    void Release();

    // A body that cannot move at all is left out of the solve, so that nothing can make it give.
    bool Dynamic() const;

    Body& body;
    Vec2 force{};
    float torque = 0;
    // It was pushed by a contact in this step.
    bool touched = false;

    b2Body* native = nullptr;

  private:
    enum class Guide { none, alongX, alongY, pin, slider };

    Guide WantedGuide() const;
    void PushMass();
    float MeasureInertiaPerMass() const;
    void PushGuide(b2World& world);

    Frame pushed_;
    Vec2 startPosition_{};
    float startAngle_ = 0;
    float inertiaPerMass_ = 0;
    // Frozen axes and sliders are joints to a static body that is moved to wherever the rail lies.
    Guide guide_ = Guide::none;
    b2Body* rail_ = nullptr;
};

struct ColliderProxy {
    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    // Brings the pieces, the transform and the bounds up to date with the object.
    void Refresh();
    void Invalidate() {
        poseVersion_ = 0;
        shaped_ = false;
    }
    void AttachTo(BodyProxy* carrier);
    // Gives the solver a solid collider's present shape and place.
    void Push(b2World& world);
    void Release();

    bool Dynamic() const { return body && body->Dynamic(); }
    bool Overlaps(const b2Shape& shape, const b2Transform& where) const;
    bool Overlaps(const ColliderProxy& other) const;
    bool Meets(const ColliderProxy& other) const;

    Collider& collider;
    // New with each enabling, so that its overlaps begin afresh.
    uint64_t id = 0;
    bool attached = false;
    BodyProxy* body = nullptr;
    // Somebody wants to hear of its contacts.
    bool heard = false;

    // The pieces lie in the frame of the body, or of the collider's own object.
    std::vector<Piece> pieces;
    b2Transform transform;
    Rect bounds;

  private:
    uint32_t poseVersion_ = 0;
    bool shaped_ = false;
    Affine toFrame_;
    Frame frame_;

    std::vector<b2Fixture*> fixtures_;
    // Carries the fixtures of a collider without a body.
    b2Body* anchor_ = nullptr;
    Frame anchored_;
};

}  // namespace zomilo

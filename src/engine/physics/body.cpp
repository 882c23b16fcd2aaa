#include "engine/physics/body.h"

#include "engine/physics/physics.h"
#include "engine/physics/proxies.h"
#include "engine/world/object.h"

namespace zomilo {
namespace {

// Units per second. The solver leaves a resting body with a velocity of this order, which rules would take for a fall.
constexpr float kRestingSpeed = 1e-3f;

}  // namespace

Body::Body(Def def) : settings(def), proxy_(std::make_unique<BodyProxy>(*this)) {}

Body::~Body() = default;

void Body::AddForce(Vec2 force) { proxy_->force += force; }

void Body::AddTorque(float torque) { proxy_->torque += torque; }

void Body::Halt() {
    velocity = {};
    angularVelocity = 0;
}

void Body::OnEnable() { Physics::Get().Add(*proxy_); }

void Body::OnDisable() {
    Physics::Get().Remove(*proxy_);
    Halt();
    proxy_->force = {};
    proxy_->torque = 0;
}

bool BodyProxy::Dynamic() const {
    const Body::Def& settings = body.settings;
    return !settings.kinematic && !(settings.freezeX && settings.freezeY && settings.freezeRotation);
}

BodyProxy::Guide BodyProxy::WantedGuide() const {
    const Body::Def& settings = body.settings;
    if (!Dynamic()) return Guide::none;
    if (settings.slider) return Guide::slider;
    if (settings.freezeX) return settings.freezeY ? Guide::pin : Guide::alongY;
    return settings.freezeY ? Guide::alongX : Guide::none;
}

void BodyProxy::Place(b2World& world) {
    const Frame frame = Frame::Of(body.object());
    if (!native) {
        b2BodyDef def;
        def.position = ToBox2d(frame.position);
        def.angle = Radians(frame.rotation);
        native = world.CreateBody(&def);
    } else if (frame != pushed_) {
        frame.PlaceBody(*native);
    }
    pushed_ = frame;
    native->SetType(Dynamic() ? b2_dynamicBody : b2_kinematicBody);
}

void BodyProxy::Push(b2World& world) {
    const Body::Def& settings = body.settings;
    native->SetFixedRotation(settings.freezeRotation);
    native->SetGravityScale(settings.gravityScale);
    native->SetLinearDamping(settings.drag);
    native->SetAngularDamping(settings.angularDrag);
    native->SetBullet(settings.continuous);
    PushMass();
    PushGuide(world);

    native->SetLinearVelocity({settings.freezeX ? 0 : body.velocity.x, settings.freezeY ? 0 : body.velocity.y});
    native->SetAngularVelocity(settings.freezeRotation ? 0 : Radians(body.angularVelocity));
    native->ApplyForceToCenter(ToBox2d(std::exchange(force, {})), true);
    native->ApplyTorque(std::exchange(torque, 0), true);
    startPosition_ = FromBox2d(native->GetPosition());
    startAngle_ = native->GetAngle();
    touched = false;
}

void BodyProxy::PushMass() {
    const Body::Def& settings = body.settings;
    if (inertiaPerMass_ == 0) inertiaPerMass_ = MeasureInertiaPerMass();
    const float inertia = settings.inertia > 0 ? settings.inertia : settings.mass * inertiaPerMass_;
    // Box2D wants it about the body's origin, and forgets it all whenever a fixture goes.
    const b2MassData data{settings.mass, ToBox2d(settings.centerOfMass),
                          inertia + settings.mass * glm::dot(settings.centerOfMass, settings.centerOfMass)};
    native->SetMassData(&data);
}

float BodyProxy::MeasureInertiaPerMass() const {
    float area = 0;
    float inertia = 0;
    for (const b2Fixture* fixture = native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        const b2Vec2 arm = piece.center - ToBox2d(body.settings.centerOfMass);
        inertia += piece.I + piece.mass * (arm.LengthSquared() - piece.center.LengthSquared());
    }
    return area > 0 ? inertia / area : 1;
}

void BodyProxy::PushGuide(b2World& world) {
    const Guide wanted = WantedGuide();
    if (wanted != guide_ && rail_) world.DestroyBody(std::exchange(rail_, nullptr));
    guide_ = wanted;
    if (guide_ == Guide::none) return;

    const std::optional<Body::Slider>& slider = body.settings.slider;
    if (!rail_) {
        const b2BodyDef railDef;
        rail_ = world.CreateBody(&railDef);
        b2RevoluteJointDef pin;
        // Without a spring, a wheel joint is a rail that leaves the body free to turn.
        b2WheelJointDef track;
        track.localAxisA = guide_ == Guide::alongY ? b2Vec2{0, 1} : b2Vec2{1, 0};
        track.enableLimit = guide_ == Guide::slider;
        b2JointDef& def = guide_ == Guide::pin ? static_cast<b2JointDef&>(pin) : track;
        def.bodyA = rail_;
        def.bodyB = native;
        world.CreateJoint(&def);
    }
    if (slider) static_cast<b2WheelJoint*>(rail_->GetJointList()->joint)->SetLimits(slider->min, slider->max);
    (slider ? Frame::Of(*slider->rail) : Frame{pushed_.position}).PlaceBody(*rail_);
}

void BodyProxy::Pull() {
    const Body::Def& settings = body.settings;
    Object& object = body.object();

    body.velocity = FromBox2d(native->GetLinearVelocity());
    if (touched && std::abs(body.velocity.y) < kRestingSpeed) body.velocity.y = 0;
    if (settings.freezeX) body.velocity.x = 0;
    if (settings.freezeY) body.velocity.y = 0;
    body.angularVelocity = Degrees(native->GetAngularVelocity());

    // Only what the solve changed is written, so that the rest stays as the game wrote it, to the bit.
    const Vec2 solved = FromBox2d(native->GetPosition());
    const bool movedX = solved.x != startPosition_.x && !settings.freezeX;
    const bool movedY = solved.y != startPosition_.y && !settings.freezeY;
    if (movedX || movedY) object.SetPosition({movedX ? solved.x : object.X(), movedY ? solved.y : object.Y()});
    if (const float turn = native->GetAngle() - startAngle_; turn != 0) {
        pushed_.rotation = WrapDegrees(pushed_.rotation + Degrees(turn));
        object.SetRotation(pushed_.rotation);
    }
    pushed_.position = solved;
}

void BodyProxy::Release() {
    if (rail_) rail_->GetWorld()->DestroyBody(rail_);
    if (native) native->GetWorld()->DestroyBody(native);
    rail_ = native = nullptr;
}

}  // namespace zomilo

#include "minigames/CBL/ball.h"

#include "minigames/CBL/field.h"

namespace zomilo {
namespace {

constexpr Bounds kBounds{.bottom = -4.5f, .top = 4.5f};

// Units a second: at most on each axis; up the field when driven; sideways and down when knocked aside.
constexpr float maxVel = 15;
constexpr float kDrivenSpeed = 10;
constexpr float kKnockedSpeed = 10;
// Units a second squared, until it moves with the field again.
constexpr float kRollingDrag = 10;
// The car drives a ball that is more than this above it.
constexpr float kAhead = 0.5f;
// A rising ball covers all that it passes.
constexpr float kRisingExtraY = 10;

constexpr int kTestStartFrame = 10;
constexpr float kTestExit = -5;
constexpr Vec2 kTestEntry{-3, 5};

const SoundEffect kBallHit{Sound{"minigames/CBL/ball-hit"}};
const SoundEffect kBallVsObject{Sound{"minigames/CBL/ball-vs-object"}, 1, {0.75f, 1.25f}};

}  // namespace

void CBL_BallController::Enable() {
    object().SetRotation(0);
    rig_.rb.velocity = {0, -rig_.difficulty.scrollSpeed};
    rig_.coll.SetEnabled(false);
    ensureVerticalSpeedNextFrame = false;
}

void CBL_BallController::Disable() { object().SetActive(false); }

void CBL_BallController::Update() {
    if (kBounds.Outside(object().Position())) return Disable();
    Vec2& velocity = rig_.rb.velocity;
    velocity = glm::clamp(velocity, -maxVel, maxVel);
    AddRollingVelocity();
    const float y = object().Y();
    if (y < kCBL_SolidBelow) rig_.coll.SetEnabled(true);
    if (std::exchange(ensureVerticalSpeedNextFrame, false)) velocity.y = std::max(velocity.y, kDrivenSpeed);
    object().SetZ(Rising() ? CBL_DepthAt(y, kRisingExtraY) : CBL_DepthAt(y));
}

void CBL_BallController::AddRollingVelocity() {
    const float field = -rig_.difficulty.scrollSpeed;
    float& rise = rig_.rb.velocity.y;
    if (rise > field) rise = MoveTowards(rise, field, kRollingDrag * Time::Delta());
}

bool CBL_BallController::IsDrivenBy(const Object& car) const { return car.Y() < object().Y() - kAhead; }

void CBL_BallController::OnCollisionEnter(const Contact& contact) {
    const bool car = contact.other.tag == Tag::player;
    (car ? kBallHit : kBallVsObject).Play(object().X());
    if (car && !IsDrivenBy(contact.other)) {
        rig_.rb.velocity = {contact.other.X() > object().X() ? -kKnockedSpeed : kKnockedSpeed, -kKnockedSpeed};
    }
}

void CBL_BallController::OnCollisionStay(const Contact& contact) {
    if (contact.other.tag == Tag::player && IsDrivenBy(contact.other)) ensureVerticalSpeedNextFrame = true;
}

void CBL_BallTest::Update() {
    if (++frames_ == kTestStartFrame) rb.velocity = {0, -difficulty_.scrollSpeed};
    if (object().Y() < kTestExit) object().SetPosition(kTestEntry, 0);
}

}  // namespace zomilo

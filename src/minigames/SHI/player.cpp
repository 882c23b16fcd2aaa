#include "minigames/SHI/player.h"

namespace zomilo {
namespace {

// The stick: degrees a second when it is swung, its stop, and the band in which it creeps back to the middle.
constexpr float turnSpeed = 120;
constexpr float kStickStop = 20;
constexpr float kCentreBand = 3;
constexpr float kCentreSpeed = 3;

// The ship: degrees a second for each degree of the stick, with the stick held against its stop, and gained in a step.
constexpr float kTurnPerDegree = 6;
constexpr float kFastestTurn = 160;
constexpr float kTurnStep = turnSpeed / 6;

constexpr float kSteeringThrust = 0.5f;
constexpr float kThrustTrim = 0.99f;
constexpr int kMostTrims = 100;

constexpr float kEdge = 4.625f;
constexpr Bounds kSea{-kEdge, kEdge, -kEdge, kEdge};

const SoundEffect kTurnSound{Sound{"minigames/SHI/turn"}, 0.55f, {0.75f, 1.25f}};
const SoundEffect kHitSound{Sound{"minigames/SHI/hit"}, 0.9f};

// The change that takes a spin towards the one wanted. Speeding up may overshoot it; slowing down never does.
float SpinChange(float spin, float wanted) {
    if (wanted == 0 || wanted == spin) return 0;
    const float side = std::copysign(1.0f, wanted);
    const float excess = (spin - wanted) * side;
    if (excess > 0) return -side * std::min(kTurnStep, excess);
    return side * std::min(kTurnStep, kFastestTurn - spin * side);
}

}  // namespace

SHI_PlayerController::SHI_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.5f, .movementSound = kTurnSound, .hitSound = kHitSound}), rig_(def) {}

void SHI_PlayerController::Play() {
    const bool sailing = globalInput->gameInputActive && !hit;
    if (sailing) Accelerate();
    if (initialCooldown > 0) {
        initialCooldown -= Time::Delta();
    } else if (sailing) {
        TurnSail();
        TurnShip();
    }
    if (kSea.Outside(object().Position())) ManageCollision();
    object().Move({0, -rig_.difficulty.speed * Time::Delta()});
}

void SHI_PlayerController::Accelerate() {
    const float share = globalInput->left || globalInput->right ? kSteeringThrust : 1;
    velocityToAdd += Heading(object().Rotation() + 90) * (Time::Delta() * rig_.difficulty.acceleration * share);
}

void SHI_PlayerController::TurnSail() {
    const GlobalInput& input = *globalInput;
    const bool held = input.left || input.right;
    float angle = SignedDegrees(rig_.shipStick.LocalRotation());
    if (input.left) angle = std::min(angle + turnSpeed * Time::Delta(), kStickStop);
    if (input.right) angle = std::max(angle - turnSpeed * Time::Delta(), -kStickStop);
    if (!held && std::abs(angle) < kCentreBand) angle = MoveTowards(angle, 0, kCentreSpeed * Time::Delta());
    rig_.shipStick.SetLocalRotation(angle);
    if (turnSound_.Due(held)) kTurnSound.Play(object().X());
}

void SHI_PlayerController::TurnShip() {
    const float angle = SignedDegrees(rig_.shipStick.LocalRotation());
    const bool boost = (angle >= kStickStop && globalInput->left) || (angle <= -kStickStop && globalInput->right);
    const float turnQuantity = boost ? std::copysign(kFastestTurn, angle) : kTurnPerDegree * angle;
    changeToAngularVelocity = SpinChange(rig_.rb.angularVelocity, turnQuantity);
}

void SHI_PlayerController::FixedUpdate() {
    Body& rb = rig_.rb;
    rb.angularVelocity += std::exchange(changeToAngularVelocity, 0.0f);

    // At the top speed the thrust is trimmed but never cut, so that the ship can still change its course.
    Vec2 thrust = std::exchange(velocityToAdd, {});
    const float room = rig_.difficulty.maxSpeedMagnitude - glm::length(rb.velocity);
    for (int trims = 0; trims < kMostTrims && glm::length(thrust) > room; ++trims) thrust *= kThrustTrim;
    rb.velocity += thrust;
}

void SHI_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageCollision();
}

void SHI_PlayerController::ManageCollision() {
    TakeHit([this] {
        ShowEffect(rig_.hitParticles, object().Position());
        rig_.figure.SetActive(false);
        rig_.coll.SetEnabled(false);
        rig_.foamParticles.Stop();
        screenShakeRemainingTime = 0.3f;
        PlayHitSound();
    });
}

void SHI_PlayerController::ResetPlayer() {
    rig_.figure.SetActive(true);
    rig_.coll.SetEnabled(true);
    rig_.foamParticles.Play();
    rig_.hitParticles.SetActive(false);
    rig_.rb.Halt();
    velocityToAdd = {};
    changeToAngularVelocity = 0;
    rig_.shipStick.SetLocalRotation(0);
    object().SetPosition(kStart);
    object().SetRotation(0);
    turnSound_.played = false;
    hit = false;
}

}  // namespace zomilo

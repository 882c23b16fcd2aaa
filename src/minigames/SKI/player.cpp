#include "minigames/SKI/player.h"

namespace zomilo {
namespace {

// Units a second, and what one frame adds to them or takes away.
constexpr float maxSpeed = 9;
constexpr float acceleration = 0.45f;
constexpr float kDrag = 0.2f * acceleration;

constexpr float kSide = 5;
// The splash of a skier who has left at a side shows here.
constexpr float kInSight = 4;
// Seconds.
constexpr float kInputDelay = 0.2f;
constexpr float kSoundInterval = 0.05f;

// Particles a second, and how many fewer with each second of coasting.
constexpr float kFullWake = 100;
constexpr float kWakeDecay = 200;

// The spin loses this many degrees a second in a second, and carries the skier one unit for every so many degrees.
constexpr float kSpinDecay = 510;
constexpr float kDegreesPerUnit = 200;

const SoundEffect kMovementSound{Sound{"minigames/SKI/move"}, 0.4f, {0.95f, 1.05f}};
const SoundEffect kHitSound{Sound{"minigames/SKI/hit"}, 0.9f};

}  // namespace

SKI_PlayerController::SKI_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.25f, .movementSound = kMovementSound, .hitSound = kHitSound}), rig_(def) {}

void SKI_PlayerController::Play() {
    ManageInput();
    ManageBounds();
    if (hit) Spin();
    soundTimer += Time::Delta();
    if (soundTimer > kSoundInterval) canPlayMovement = true;
    if (initialCooldown < kInputDelay) initialCooldown += Time::Delta();
}

void SKI_PlayerController::ManageInput() {
    if (!globalInput->gameInputActive || hit || initialCooldown < kInputDelay) return;
    if (const int direction = HeldDirection()) {
        Carve(direction);
    } else if (!globalInput->left) {
        Coast();
    }
    rig_.movementParticles.settings.rate = rateOverTime;
    object().SetPosition({object().X() + (currentSpeed - rig_.difficulty.speed) * Time::Delta(), 0});
}

void SKI_PlayerController::Carve(int direction) {
    currentSpeed = std::clamp(currentSpeed + float(direction) * acceleration, -maxSpeed, maxSpeed);
    lookingRight = direction > 0;
    rig_.anim.SetBool("right", lookingRight);
    rateOverTime = kFullWake;
    PlayMovementSound();
}

void SKI_PlayerController::Coast() {
    // The next press sounds at once.
    soundTimer = 1;
    rateOverTime = MoveTowards(rateOverTime, 0, kWakeDecay * Time::Delta());
    currentSpeed = MoveTowards(currentSpeed, 0, kDrag);
}

void SKI_PlayerController::PlayMovementSound() {
    if (!std::exchange(canPlayMovement, false)) return;
    soundTimer = 0;
    PlayMoveSound();
}

void SKI_PlayerController::ManageBounds() {
    if (std::abs(object().X()) <= kSide) return;
    collisionUp = {};
    ManageCollision();
}

void SKI_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::enemy) return;
    collisionUp = Heading(contact.other.Rotation() + 90);
    ManageCollision();
}

void SKI_PlayerController::ManageCollision() {
    TakeHit([this] {
        rig_.look.ShowHit(HitColor());
        rig_.col.SetEnabled(false);
        screenShakeRemainingTime = 0.3f;
        ShowEffect(rig_.hitParticles1, {std::clamp(object().X(), -kInSight, kInSight), object().Y()});
        PlayHitSound();
        Spin();
    });
}

void SKI_PlayerController::Spin() {
    const float degrees = rotation * Time::Delta();
    object().Move({0, collisionUp.y * degrees / kDegreesPerUnit});
    object().Rotate(lookingRight ? -degrees : degrees);
    rotation = MoveTowards(rotation, 0, kSpinDecay * Time::Delta());
}

void SKI_PlayerController::DoReset() {
    object().SetPosition(kStart);
    object().SetRotation(0);
    if (!std::exchange(lookingRight, true)) rig_.anim.Reset();
    rateOverTime = 0;
    currentSpeed = 0;
    rig_.col.SetEnabled(true);
    hit = false;
    rig_.hitParticles1.SetActive(false);
    rotation = kFirstSpin;
    rig_.look.Restore();
}

}  // namespace zomilo

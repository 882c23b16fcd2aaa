/*
 * Turns steering into a sideways glide and keeps the sinking seahorse under a fall limit, frame by
 * frame. Play depends on its order: Swim picks the limit in force, MovePlayer applies the glide,
 * ReduceSpeed enforces the limit, and then the position is tested against the bounds. Physics
 * contacts reach this through touchingBubble, which Swim reads and Play clears at the end of the
 * frame. A hit switches off gravity and the collider, and ResetPlayer brings both back.
 */
#include "minigames/SEA/player.h"

namespace zomilo {
namespace {

constexpr float kLeftLimit = -4.1f;
constexpr float kRightLimit = 4;
constexpr Bounds kAlive{.bottom = -5.5f, .top = 5.5f};

// Seconds.
constexpr float kInputDelay = 0.5f;
// Of the level's speed; and of that, while it steers just after a rise.
constexpr float kFallShare = 0.75f;
constexpr float kSteeringFallShare = 0.25f;
// Units a second squared: how the water stops a sideways push, and how the slower fall wears off.
constexpr float kWaterBrake = 1;
constexpr float kTiring = 1;

const SoundEffect kMovementSound{Sound{"minigames/SEA/move"}, {0.9f, 1}, {0.75f, 1.25f}};
const SoundEffect kBubbleSound{Sound{"minigames/SEA/bubble"}, 0.8f};
const SoundEffect kHitSound{Sound{"minigames/SEA/hit"}};

}  // namespace

SEA_PlayerController::SEA_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.4f, .movementSound = kMovementSound, .hitSound = kHitSound, .doubleMoveSoundCooldown = 0.25f}),
      rig_(def) {}

void SEA_PlayerController::SetDifficultyParas() {
    originalMaxFallSpeed = maxFallSpeed = kFallShare * rig_.difficulty.speed;
    // At speed 1.5 the plain limit is 1.125 and the steering limit starts at 0.28125.
    reducedFallSpeed = kSteeringFallShare * originalMaxFallSpeed;
    rig_.rb.settings.gravityScale = rig_.difficulty.gravity;
}

void SEA_PlayerController::Play() {
    ManageInput();
    if (glide_.currentSpeed != 0) MovePlayer();
    ReduceSpeed();
    if (kAlive.Outside(object().Position()) && !hit) {
        rig_.hitParticles.SetPosition(object().Position());
        rig_.hitParticles.SetActive(true);
        ManageHit();
    }
    PanAudio();
    touchingBubble = false;
    timer += Time::Delta();
}

void SEA_PlayerController::ManageInput() {
    const Steering steering = Steer(timer >= kInputDelay);
    glide_.receivingInput = steering.direction != 0;
    if (!steering.blocked) Swim(steering.direction);
    if (steering.fresh && !hit) PlayMoveSound();
}

void SEA_PlayerController::Swim(int direction) {
    // Pushing against a side limit does not count as swimming, so the seahorse sinks at the full
    // limit there, though it still turns to face that way.
    const bool swims = (direction < 0 && object().X() > kLeftLimit) || (direction > 0 && object().X() < kRightLimit);
    if (swims) glide_.Accelerate(direction);
    maxFallSpeed = swims ? reducedFallSpeed : originalMaxFallSpeed;
    if (direction == 0) return;
    // Steering while off a bubble drops the upward speed the bubble gave; without this the
    // seahorse would coast on upwards.
    if (!touchingBubble && rig_.rb.velocity.y > 0) rig_.rb.velocity.y = 0;
    rig_.figure.SetScaleX(float(direction));
}

void SEA_PlayerController::MovePlayer() {
    const float x = object().X() + glide_.Step();
    object().SetX(std::clamp(x, kLeftLimit, kRightLimit));
    if (x == object().X()) return;
    glide_.currentSpeed = 0;
    rig_.rb.velocity.x = 0;
}

void SEA_PlayerController::ReduceSpeed() {
    glide_.ReduceSpeed();
    Vec2& velocity = rig_.rb.velocity;
    velocity.y = std::max(velocity.y, -maxFallSpeed);
    velocity.x = MoveTowards(velocity.x, 0, kWaterBrake * Time::Delta());

    // Gravity alone makes a rise slower each frame, so a rise that holds or gains speed means
    // something is lifting. That renews the slow fall; otherwise it wears off, at speed 1.5 from
    // 0.28125 to 1.125 in about 0.84 seconds.
    const bool carried = velocity.y > 0 && velocity.y >= previousVelY;
    reducedFallSpeed = carried ? kSteeringFallShare * originalMaxFallSpeed
                               : MoveTowards(reducedFallSpeed, originalMaxFallSpeed, kTiring * Time::Delta());
    previousVelY = velocity.y;
}

void SEA_PlayerController::OnCollisionEnter(const Contact& contact) {
    rig_.animator.Play("land");
    if (contact.other.tag != Tag::prop || !firstBubble) {
        firstBubble = true;
    } else if (!hit) {
        // It takes the place of the sound that follows the player, and itself stays where it began.
        kBubbleSound.Play(object().X());
        audioSource = {};
    }
}

void SEA_PlayerController::ManageHit() {
    TakeHit([this] {
        bothButtons = true;
        rig_.rb.settings.gravityScale = 0;
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.5f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

// firstBubble and timer are left as they are, so the silent landing and the input delay are not
// repeated after a reset.
void SEA_PlayerController::ResetPlayer() {
    object().SetRotation(0);
    object().SetPosition(kStart);
    rig_.rb.Halt();
    rig_.rb.settings.gravityScale = rig_.difficulty.gravity;
    rig_.coll.SetEnabled(true);
    hit = false;
    rig_.hitParticles.SetActive(false);
}

}  // namespace zomilo

/*
 * Spins a pivot with the buttons, so that the moon fixed to it circles the planet. Play gathers
 * input into inertia, scaled by the frame's time, and FixedUpdate applies it and lets it die away
 * at the physics rate. Enemies touch the moon, not the pivot, so PLA_MoonController passes the hit
 * on.
 */
#include "minigames/PLA/player.h"

namespace zomilo {
namespace {

constexpr float maxInertia = 3;
constexpr float acceleration = 10;

const SoundEffect kMoveSound{Sound{"minigames/PLA/move"}, 0.5f, {0.85f, 1.15f}};
const SoundEffect kHitSound{Sound{"minigames/PLA/hit"}, 0.9f};

// For each skin and the plain look, the two colours between which the moon bursts.
constexpr SkinColors kDebrisColors{{
    {0xf9eec6, 0xa78206},
    {0xffc77d, 0xea8d11},
    {0xe6d88a, 0xba7a23},
    {0xc3c3c3, 0x707070},
    {0xfff0ba, 0xffc700},
    {0xfff0ba, 0xffc700},
    {0xffffff, 0x8b0072},
    {0x09a9e3, 0x009208},
    {0xffedb2, 0x997700},
    {0x000000, 0x000000},
}};

}  // namespace

PLA_PlayerController::PLA_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.25f, .movementSound = kMoveSound, .hitSound = kHitSound}), rig_(def) {}

void PLA_PlayerController::Begin() {
    for (const Object* particles : {&rig_.hitParticles, &rig_.dust}) TintBits(*particles, kDebrisColors[size_t(skin)]);
}

void PLA_PlayerController::Play() {
    if (!globalInput->gameInputActive || hit) return;
    Move();
    if (moveSound_.Due(globalInput->left || globalInput->right)) PlayMoveSound();
}

void PLA_PlayerController::Move() {
    // The limit is tested before the gain is added, so inertia can pass 3 by at most one frame's
    // share: about 0.17 at 60 frames a second.
    if (globalInput->left && inertia < maxInertia) inertia += acceleration * Time::Delta();
    if (globalInput->right && inertia > -maxInertia) inertia -= acceleration * Time::Delta();
}

void PLA_PlayerController::FixedUpdate() {
    if (pauseController->paused) return;
    object().Rotate(inertia);
    inertia = MoveTowards(inertia, 0, rig_.deceleration * Time::kStep);
}

void PLA_PlayerController::ManageCollision() {
    TakeHit([this] {
        ShowEffect(rig_.hitParticles, Position());
        // Only the look and the collider are switched off. The pivot still turns until its spin
        // runs out, and ResetPlayer must undo both switches.
        rig_.figure.SetActive(false);
        rig_.coll.SetEnabled(false);
        screenShakeRemainingTime = 0.5f;
        PlayHitSound();
    });
}

void PLA_PlayerController::ResetPlayer() {
    rig_.figure.SetActive(true);
    rig_.coll.SetEnabled(true);
    rig_.hitParticles.SetActive(false);
    inertia = 0;
    object().SetRotation(kStartAngle);
    moveSound_.played = false;
    hit = false;
}

void PLA_MoonController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) player_.ManageCollision();
}

}  // namespace zomilo

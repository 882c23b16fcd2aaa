/*
 * Flies the bee and decides when it is caught. Each frame Play turns it and checks the edges,
 * while FixedUpdate sets the body's velocity from the rotation that the turning has left. A
 * plant's trigger, or the top or bottom edge, leads to ManageHit; while hit is set, the bee is
 * held at its captor.
 */
#include "minigames/BEE/player.h"

namespace zomilo {
namespace {

// Times the length of a step, in units a second.
constexpr float speed = 200;
// Degrees a second.
constexpr float kTurnSpeed = 295;
// Seconds.
constexpr float kInputDelay = 0.5f;
constexpr float kEdge = 4.5625f;

const SoundEffect kMovementSound{Sound{"minigames/BEE/move"}, {0.6f, 0.8f}, {0.8f, 1.2f}};
const SoundEffect kHitSound{Sound{"minigames/BEE/hit"}, 0.9f};

}  // namespace

BEE_PlayerController::BEE_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.25f, .movementSound = kMovementSound, .hitSound = kHitSound}), rig_(def) {}

void BEE_PlayerController::Play() {
    initialTimer += Time::Delta();
    ManageInput();
    ManageBounds();
    // In a turn it keeps its place in the meadow; otherwise the meadow takes it along at half the speed.
    const float drift = HeldDirection() != 0 ? scrollSpeed : scrollSpeed / 2;
    if (!hit) object().Move({0, -drift * Time::Delta()});
}

void BEE_PlayerController::ManageInput() {
    const Steering steering = Steer(initialTimer >= kInputDelay);
    // A positive direction turns it clockwise: held for one second, it takes the rotation from 0
    // to -295 degrees.
    object().Rotate(-float(steering.direction) * kTurnSpeed * Time::Delta());
    if (steering.fresh) PlayMoveSound();
}

void BEE_PlayerController::ManageBounds() {
    Object& bee = object();
    bee.SetX(ReenterOpposite(bee.X(), kEdge));
    // The sides wrap round, so only the top and bottom end the flight. With itself as captor, the
    // bee stays put in FixedUpdate.
    if (std::abs(bee.Y()) > kEdge) ManageHit(bee);
}

void BEE_PlayerController::FixedUpdate() {
    if (hit) {
        object().SetPosition(plant->Position());
    } else {
        // Rotation 0 has to mean straight up, hence the 90 degrees.
        rig_.rb.velocity = Heading(object().Rotation() + 90) * (speed * Time::kStep);
    }
}

void BEE_PlayerController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageHit(contact.other);
}

void BEE_PlayerController::ManageHit(const Object& captor) {
    // Set before TakeHit, because the steps inside compare plant with the bee, and FixedUpdate
    // reads its position while hit.
    plant = &captor;
    TakeHit([this] {
        screenShakeRemainingTime = 0.3f;
        PlayHitSound();
        rig_.rb.Halt();
        rig_.coll.SetEnabled(false);
        rig_.hitParticles.SetActive(true);
        if (plant == &object()) ShowEffect(rig_.exitParticles, object().Position());
        rig_.look.ShowHit();
        rig_.animator.Play("caught");
    });
}

void BEE_PlayerController::ResetPlayer() {
    object().SetRotation(0);
    object().SetPosition(kStart);
    hit = false;
    rig_.coll.SetEnabled(true);
    rig_.hitParticles.SetActive(false);
    rig_.look.Restore();
    rig_.animator.Reset();
}

}  // namespace zomilo

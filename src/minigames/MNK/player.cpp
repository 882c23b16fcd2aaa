/*
 * Moves the monkey sideways in fixed steps with a short cooldown between them. Leaving the field
 * and touching anything but a marble both lead to ManageCollision, which hands the effects of the
 * fall to TakeHit as a callback. ResetPlayer restores the place, pose and collider for the next
 * round.
 */
#include "minigames/MNK/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 5;
// Seconds without a step: after one, and after a reset.
constexpr float kStepCooldown = 0.11f;
constexpr float kResetCooldown = 0.125f;

const SoundEffect kMovementSound{Sound{"minigames/MNK/move"}, {0.75f, 1}};
const SoundEffect kMovementSound2{Sound{"minigames/MNK/move-2"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/MNK/hit"}, 0.8f};

}  // namespace

MNK_PlayerController::MNK_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.3f, .hitSound = kHitSound}), rig_(def) {}

void MNK_PlayerController::Play() {
    ManageInput();
    // Runs after the input, so the frame of a step already counts towards its cooldown.
    if (inputCooldown > 0) inputCooldown -= Time::Delta();
    if (std::abs(object().X()) > kEdge) ManageCollision();
}

// A press that has ended before the cooldown does is lost.
void MNK_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (SteeringBlocked() || inputCooldown > 0) return;
    // Left wins when both are pressed. A held button repeats the step after each cooldown, about
    // nine times a second at most.
    if (input.left || input.leftDown) {
        MovePlayer(-1);
    } else if (input.right || input.rightDown) {
        MovePlayer(1);
    }
}

void MNK_PlayerController::MovePlayer(int direction) {
    inputCooldown = kStepCooldown;
    object().Move({float(direction) * kStep, 0});
    // The pose is toggled and not worked out from x, so it fits the vines only while each move is
    // one kStep.
    armsStretched = !armsStretched;
    rig_.look.ChangeToSprite(armsStretched ? 0 : 1);
    rig_.animator.Play(direction < 0 ? "left" : "right");
    (armsStretched ? kMovementSound2 : kMovementSound).PlayUnlessTransitioning(object().X());
}

void MNK_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::marble) ManageCollision();
}

void MNK_PlayerController::ManageCollision() {
    TakeHit([this] {
        rig_.look.ShowHit(HitColor());
        rig_.animator.Play("fall");
        // Only x follows the monkey; the effect keeps its own height.
        ShowEffect(rig_.hitParticles, {object().X(), rig_.hitParticles.Y()});
        screenShakeRemainingTime = 0.4f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void MNK_PlayerController::ResetSprite() {
    rig_.look.Restore();
    rig_.animator.Reset();
    // Has to match the pose at kStart, or each later step would show the wrong sprite.
    armsStretched = true;
}

void MNK_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.hitParticles.SetActive(false);
    ResetSprite();
    // Keeps a button that is still held from moving the monkey at once.
    inputCooldown = kResetCooldown;
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo

/*
 * Steers the player sideways, wraps it around at the edges and turns the touch of a pinecone into
 * a hit. Play reads the input before it moves the player, so a new direction counts in the same
 * frame. After a hit, gravity and a fixed drift replace the steering until ResetPlayer undoes
 * both.
 */
#include "minigames/SQR/player.h"

namespace zomilo {
namespace {

constexpr float maxSpeed = 8;
constexpr float acceleration = 50;
// To the right, while it falls.
constexpr float kHitDrift = 5;
constexpr float kWrapEdge = 4.8125f;

const SoundEffect kMovementSound{Sound{"minigames/SQR/move"}, {0.9f, 1}};
const SoundEffect kHitSound{Sound{"minigames/SQR/hit"}};

}  // namespace

SQR_PlayerController::SQR_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.8f, .movementSound = kMovementSound, .hitSound = kHitSound}), rig_(def) {}

void SQR_PlayerController::Play() {
    ManageInput();
    MovePlayer();
    PanAudio();
}

void SQR_PlayerController::ManageInput() {
    const Steering steering = Steer();
    if (steering.direction != 0) {
        rig_.animator.SetBool("left", steering.direction < 0);
        // Without input the speed stays as it is. A full reversal from 8 to -8 takes 16 / 50 =
        // 0.32 seconds.
        currentSpeed = MoveTowards(currentSpeed, float(steering.direction) * maxSpeed, acceleration * Time::Delta());
    }
    if (steering.fresh) PlayMoveSound();
}

void SQR_PlayerController::MovePlayer() {
    Object& squirrel = object();
    squirrel.Translate({(hit ? kHitDrift : currentSpeed) * Time::Delta(), 0});
    // There is no wrapping during the fall, so the drift can carry the player out past the edge.
    if (!hit) squirrel.SetX(ReenterOpposite(squirrel.X(), kWrapEdge));
}

void SQR_PlayerController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageHit(contact.other.Get<SQR_PineconeController>());
}

void SQR_PlayerController::ManageHit(SQR_PineconeController& pinecone) {
    TakeHit([&] {
        // ResetPlayer leaves the speed alone, so without this the next run would start with the
        // old glide.
        currentSpeed = 0;
        ShowEffect(rig_.hitParticles, pinecone.object().Position());
        pinecone.Fall();
        rig_.rb.settings.gravityScale = SQR_PineconeController::kFallingGravity;
        screenShakeRemainingTime = 0.3f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
        rig_.look.ShowHit(HitColor());
        rig_.animator.Play("tumble");
    });
}

void SQR_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    // Turning off gravity alone would not stop the speed gained in the fall.
    rig_.rb.Halt();
    rig_.rb.settings.gravityScale = 0;
    rig_.look.Restore();
    rig_.hitParticles.SetActive(false);
    rig_.animator.Reset();
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo

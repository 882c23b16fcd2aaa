/*
 * Steers the wagon and handles its wreck. In a frame of Play the input changes the glide's speed,
 * the glide moves the wagon, and the speed is then reduced; after a hit the sideways movement
 * stops and the wreck sinks instead. DoReset undoes what ManageCollision changed.
 */
#include "minigames/WGN/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4;

const SoundEffect kMovementSound{Sound{"minigames/WGN/move"}, 0.5f};
const SoundEffect kHitSound{Sound{"minigames/WGN/hit"}};

}  // namespace

WGN_PlayerController::WGN_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.4f, .movementSound = kMovementSound, .hitSound = kHitSound, .doubleMoveSoundCooldown = 0.25f}),
      rig_(def) {}

void WGN_PlayerController::Play() {
    ManageInput();
    if (!hit) MovePlayer();
    glide_.ReduceSpeed();
    if (hit) object().Move({0, -hitSpeed * Time::Delta()});
}

void WGN_PlayerController::ManageInput() {
    const Steering steering = Steer();
    glide_.receivingInput = steering.direction != 0;
    if (!steering.blocked) Drive(steering.direction);
    if (steering.fresh && !hit) PlayMoveSound();
}

// Sparks fly from the wheel that pushes.
void WGN_PlayerController::Drive(int direction) {
    const auto side = float(direction);
    // Multiplying by the side lets one test serve both edges: at x 4 a push to the right stops
    // here, while a push to the left gives -4 and goes on. At full speed neither branch runs, so
    // the sparks keep flying.
    if (direction == 0 || object().X() * side >= kEdge) {
        object().SetScale(1);
        rig_.wheelParticlesL.Stop();
        rig_.wheelParticlesR.Stop();
    } else if (glide_.currentSpeed * side < glide_.maxSpeed) {
        glide_.Accelerate(direction);
        (direction < 0 ? rig_.wheelParticlesR : rig_.wheelParticlesL).Play();
        (direction < 0 ? rig_.wheelParticlesL : rig_.wheelParticlesR).Stop();
    }
}

// The clamp catches a step that would overshoot: 3.9 plus 0.2 ends at 4.
void WGN_PlayerController::MovePlayer() { object().SetX(std::clamp(object().X() + glide_.Step(), -kEdge, kEdge)); }

void WGN_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag != Tag::marble) ManageCollision();
}

void WGN_PlayerController::ManageCollision() {
    TakeHit([this] {
        rig_.look.ShowHit(HitColor());
        // The speed of the rocks at the moment of the hit, so the wreck sinks along with the rock
        // that struck it.
        hitSpeed = rig_.difficulty.rockSpeed;
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.4f;
        // The wreck must not collide again on its way down; DoReset turns this back on.
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void WGN_PlayerController::DoReset() {
    rig_.look.Restore();
    object().SetRotation(0);
    object().SetPosition(kStart);
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo

#include "minigames/SWO/player.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kInputDelay = 0.5f;
// Degrees a second: for each unit of speed, away from upright at the end of the field, and back to upright.
constexpr float kTurnPerSpeed = 40;
constexpr float kEdgeTurn = 1180;
constexpr float kUntiltTurn = 400;
constexpr float kWidestAngle = 90;
// A sword that stands below this cannot swing to the left, nor one above it to the right.
constexpr float kEdge = 3.75f;

// Both sound from the middle.
const SoundEffect kMovementSound{Sound{"minigames/SWO/move"}, {0.9f, 1}};
const SoundEffect kHitSound{Sound{"minigames/SWO/hit"}};

}  // namespace

SWO_PlayerController::SWO_PlayerController(Def def) : PlayerController(def.game, {.shake = 0.5f}), rig_(def) {}

void SWO_PlayerController::Play() {
    ManageInput();
    glide_.ReduceSpeed();
    initialTimer += Time::Delta();
}

void SWO_PlayerController::ManageInput() {
    const Steering steering = Steer(initialTimer >= kInputDelay);
    glide_.receivingInput = steering.direction != 0;
    if (glide_.receivingInput && object().Y() * float(steering.direction) <= kEdge) Swing(steering.direction);
    if (steering.fresh) kMovementSound.PlayUnlessTransitioning();
}

void SWO_PlayerController::Swing(int direction) {
    glide_.AccelerateSharply(direction);
    TiltPlayer(direction);
}

void SWO_PlayerController::TiltPlayer(int direction) {
    Object& sword = object();
    if (sword.Y() == -kEdge * float(direction) && sword.Rotation() == 0) {
        sword.Rotate(-float(direction) * kEdgeTurn * Time::Delta());
    } else {
        const float angle = SignedDegrees(sword.Rotation()) - glide_.Step() * kTurnPerSpeed;
        sword.SetRotation(std::clamp(angle, -kWidestAngle, kWidestAngle));
    }
}

void SWO_PlayerController::UntiltPlayer() {
    glide_.currentSpeed = 0;
    Object& picture = rig_.look.object();
    picture.SetRotation(MoveTowards(SignedDegrees(picture.Rotation()), 0, kUntiltTurn * Time::Delta()));
}

void SWO_PlayerController::ManageHit(const Collider& other) {
    if (other.object().tag != Tag::enemy) return;
    TakeHit([this] {
        screenShakeRemainingTime = 0.3f;
        kHitSound.Play();
        rig_.coll.SetEnabled(false);
        rig_.look.ShowHit();
    });
}

void SWO_PlayerController::ResetPlayer() {
    object().SetRotation(0);
    hit = false;
    rig_.coll.SetEnabled(true);
    rig_.look.Restore();
}

}  // namespace zomilo

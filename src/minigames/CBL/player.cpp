/*
 * Steers the car across the field, tilts its body into the turns and carries out a hit. Play moves
 * the root each frame, while in fixed steps the controller on the body takes back what pushes did
 * to it. Contacts and hard shoves reach the car through ManageHit and CallResetColliders, and
 * ResetPlayer undoes a hit.
 */
#include "minigames/CBL/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 3.1f;
// A body that is shoved below this height is hit.
constexpr float kShovedOff = -4;

// In the measure of Tilt: about 11.5 degrees.
constexpr float kMostTilt = 0.1f;
// Degrees a second: for each unit a second of speed, and back for a whole Tilt.
constexpr float kTiltRate = 10;
constexpr float kUntiltRate = 2000;

const SoundEffect kMovementSound{Sound{"minigames/CBL/move"}, {0.75f, 1}};
const SoundEffect kHitSound{Sound{"minigames/CBL/hit"}};

}  // namespace

CBL_PlayerController::CBL_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.4f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(def),
      body_(def.rb.object()) {}

void CBL_PlayerController::Play() {
    // A car that has been hit no longer steers: it drifts off with the field at scroll speed.
    if (globalInput->gameInputActive && hit) {
        object().Move({0, -rig_.difficulty.scrollSpeed * Time::Delta()});
    } else if (globalInput->gameInputActive) {
        ManageInput();
        MovePlayer();
        glide_.ReduceSpeed();
    }
    PanAudio();
    // A counter at 0 is idle; otherwise the reset comes on the frame that reaches 0. A new contact
    // with a ball starts the count again.
    if (callResetColliders > 0 && --callResetColliders == 0) ResetColliders();
}

void CBL_PlayerController::ManageInput() {
    if (globalInput->left && globalInput->right) bothButtons = true;
    const int direction = HeldDirection();
    glide_.receivingInput = direction != 0;
    if (direction == 0) return UntiltPlayer();
    glide_.StopIfAgainst(direction);
    glide_.Accelerate(direction);
    TiltPlayer(direction);
}

void CBL_PlayerController::MovePlayer() {
    object().SetX(std::clamp(object().X() + glide_.Step(), -kEdge, kEdge));
    if (!Transitioning() && TakeFreshPress()) PlayMoveSound();
}

void CBL_PlayerController::TiltPlayer(int direction) {
    // Turning right rotates by negative degrees, so with direction 1 a Tilt of -0.05 gives 0.05,
    // and the lean may go on growing up to 0.1. A Tilt of 0.05 gives -0.05, so the old lean is
    // undone as well.
    const float intoTheTurn = -Tilt() * float(direction);
    if (intoTheTurn >= kMostTilt) return;
    if (intoTheTurn < 0) UntiltPlayer();
    body_.Rotate(-kTiltRate * glide_.Step());
}

void CBL_PlayerController::UntiltPlayer() { body_.Rotate(-kUntiltRate * Tilt() * Time::Delta()); }

// The body is as new but for its tilt: on the root, at rest, and in contact with nothing.
void CBL_PlayerController::ResetColliders() {
    SetSolid(false);
    body_.SetLocalPosition({});
    rig_.rb.Halt();
    SetSolid(true);
}

void CBL_PlayerController::SetSolid(bool solid) {
    rig_.coll1.SetEnabled(solid);
    rig_.coll2.SetEnabled(solid);
}

void CBL_PlayerController::ManageHit() {
    TakeHit([this] {
        // A reset still pending would make the colliders solid again after the hit.
        callResetColliders = 0;
        bothButtons = true;
        rig_.look.ShowHit(HitColor());
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.2f;
        SetSolid(false);
        PlayHitSound();
    });
}

void CBL_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    body_.SetLocalRotation(0);
    ResetColliders();
    glide_.currentSpeed = 0;
    rig_.look.Restore();
    hit = false;
    rig_.hitParticles.SetActive(false);
}

void CBL_PlayerColliderController::FixedUpdate() {
    if (!car_.hit) CheckPush();
    rb.Halt();
}

void CBL_PlayerColliderController::CheckPush() {
    // The car's line is y -3.125, so a push must carry the body over 0.875 down between two steps
    // to count as a hit; a smaller one is taken back here.
    if (object().Y() < kShovedOff) {
        car_.ManageHit();
    } else {
        object().SetY(CBL_PlayerController::kStart.y);
    }
}

void CBL_PlayerColliderController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) car_.ManageHit();
    if (contact.other.tag == Tag::ball) car_.CallResetColliders();
}

}  // namespace zomilo

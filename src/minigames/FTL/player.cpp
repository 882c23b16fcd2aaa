/*
 * Moves the climber along the straight line of the ladder and handles hits. Each Play reads the
 * steering, moves the climber, extends the ladder to its height and pans the sound. Touching an
 * enemy runs ManageHit, whose changes to the look, the particles and the collider last until
 * ResetPlayer.
 */
#include "minigames/FTL/player.h"

namespace zomilo {
namespace {

constexpr float kRestingSpeed = 1;
constexpr float acceleration = 50;
constexpr float maxSpeed = 13;

const SoundEffect kMovementSound{Sound{"minigames/FTL/move"}, {0.9f, 1}};
const SoundEffect kHitSound{Sound{"minigames/FTL/hit"}};

}  // namespace

FTL_PlayerController::FTL_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.15f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(std::move(def)) {}

void FTL_PlayerController::Play() {
    ManageInput();
    PanAudio();
}

void FTL_PlayerController::ManageInput() {
    const Steering steering = Steer();
    if (steering.blocked) return;
    if (steering.direction == 0) {
        speed = kRestingSpeed;
    } else {
        MovePlayer(steering.direction < 0);
        // Comes after the move, so a press starts at 1 and reaches 13 in about (13 - 1) / 50 =
        // 0.24 seconds. The test precedes the sum, so speed can end up to one frame's gain above
        // maxSpeed.
        if (speed < maxSpeed) speed += acceleration * Time::Delta();
    }
    if (steering.fresh) PlayMoveSound();
}

void FTL_PlayerController::MovePlayer(bool left) {
    Object& climber = object();
    climber.Move(FTL_Ladder::kRise * ((left ? -speed : speed) * Time::Delta()));
    // Both coordinates are set, so the climber stops exactly on the end of the line.
    if (climber.Y() > FTL_Ladder::kTop.y) climber.SetPosition(FTL_Ladder::kTop);
    if (climber.Y() < FTL_Ladder::kBottom.y) climber.SetPosition(FTL_Ladder::kBottom);
    rig_.ladder.ExtendTo(climber.Y());
}

void FTL_PlayerController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageHit();
}

void FTL_PlayerController::ManageHit() {
    TakeHit([this] {
        bothButtons = true;
        rig_.look.ShowHit();
        rig_.hitParticles.SetActive(true);
        screenShakeRemainingTime = 0.5f;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void FTL_PlayerController::ResetPlayer() {
    object().SetPosition(FTL_Ladder::kBottom);
    rig_.look.Restore();
    rig_.hitParticles.SetActive(false);
    rig_.ladder.ResetLadders();
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo

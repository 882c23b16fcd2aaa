/*
 * Flies the bat: a press replaces its velocity with a fixed beat, and gravity does the rest. Play
 * reads the buttons, tilts the bat, carries it along if it lies hit on the floor, and caps the
 * fall last, so that the cap also covers a velocity set earlier in the frame. After a hit the
 * buttons are ignored until ResetPlayer.
 */
#include "minigames/BAT/player.h"

namespace zomilo {
namespace {

// Seconds at the start of the scene in which the buttons are not read.
constexpr float kDeafTime = 0.5f;

// Units a second.
constexpr Vec2 kLeftBeat{-4, 12};
constexpr Vec2 kRightBeat{1, 12};
constexpr Vec2 kFirstGlide{1, -2};
constexpr float kFastestFall = 10;

// From the first beat of the visit on.
constexpr float kGravityScale = 5;
// Degrees a second for each unit a second of fall.
constexpr float kNoseDownRate = 12;
// A fallen bat goes along with the cave from this height down.
constexpr float kFloor = -3.5f;

const SoundEffect kMovementSound{Sound{"minigames/BAT/move"}, {0.5f, 1}, {1, 1.25f}};
const SoundEffect kHitSound{Sound{"minigames/BAT/hit"}};

}  // namespace

BAT_PlayerController::BAT_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = 0.25f, .movementSound = kMovementSound, .hitSound = kHitSound, .heart = Heart::beforeReport}),
      rig_(def) {}

void BAT_PlayerController::Play() {
    if (timer < kDeafTime) {
        timer += Time::Delta();
    } else if (globalInput->gameInputActive && !hit) {
        ManageInput();
    }
    if (firstInput) TiltPlayer();
    ScrollIfHit();
    rig_.rb.velocity.y = std::max(rig_.rb.velocity.y, -kFastestFall);
}

void BAT_PlayerController::ManageInput() {
    // Both buttons in one frame cancel each other out.
    if (globalInput->leftDown != globalInput->rightDown) Move(globalInput->leftDown);
    // Set anew each frame until the first beat, so gravity cannot build up speed.
    if (!firstInput) rig_.rb.velocity = kFirstGlide;
}

void BAT_PlayerController::Move(bool left) {
    firstInput = true;
    rig_.rb.settings.gravityScale = kGravityScale;
    object().SetScaleX(left ? -1 : 1);
    rig_.rb.velocity = left ? kLeftBeat : kRightBeat;
    PlayMoveSound();
    rig_.animator.SetTrigger("fly");
}

void BAT_PlayerController::TiltPlayer() {
    const float rise = rig_.rb.velocity.y;
    if (rise >= 0) return object().SetRotation(0);
    const float facing = object().Scale().x;
    // At a fall of 5, a bat facing right turns by -60 degrees a second and one facing left by 60,
    // so the nose goes down either way.
    object().Rotate(facing * kNoseDownRate * rise * Time::Delta());
}

void BAT_PlayerController::ScrollIfHit() {
    if (hit && object().Y() <= kFloor) object().Move({-rig_.difficulty.speed * Time::Delta(), 0});
}

void BAT_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy || contact.other.tag == Tag::wall) ManageCollision();
}

void BAT_PlayerController::ManageCollision() {
    TakeHit([this] {
        rig_.look.ShowHit(HitColor());
        ShowEffect(rig_.hitParticles, object().Position());
        screenShakeRemainingTime = 0.3f;
        // With the collider off, the falling bat touches no further obstacle.
        rig_.coll.SetEnabled(false);
        PlayHitSound();
    });
}

void BAT_PlayerController::ResetPlayer() {
    object().SetRotation(0);
    object().SetPosition(kStart);
    object().SetScale(1);
    rig_.rb.Halt();
    rig_.look.Restore();
    rig_.hitParticles.SetActive(false);
    hit = false;
    // Brings back the first glide, which has to hold the bat up, as the gravity scale stays at 5
    // after the first beat. The timer is left alone, so the deaf time does not come again.
    firstInput = false;
    rig_.coll.SetEnabled(true);
}

}  // namespace zomilo

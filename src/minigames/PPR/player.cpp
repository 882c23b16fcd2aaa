/*
 * Flies the plane by its tilt: steering turns the child sprite, and the sprite's angle then sets
 * how fast the parent object climbs or dives. Play reads the input first, so that the move already
 * uses the new tilt, and slows the glide last. A balloon passed to ManageHit turns the flight into
 * a spinning fall, which lasts until ResetPlayer puts parent and sprite back.
 */
#include "minigames/PPR/player.h"

#include "minigames/PPR/balloons.h"

namespace zomilo {
namespace {

constexpr float kBorder = 3.75f;

constexpr float kSteepestTilt = 45;
// It neither climbs nor dives at a tilt beyond this.
constexpr float kStallingTilt = 46;
// The degrees of tilt that make it climb one unit a second.
constexpr float kTiltPerClimb = 3;

// Degrees a second; the first for each unit of steering.
constexpr float kTiltRate = 40;
constexpr float kKickRate = 1180;
constexpr float kUntiltRate = 400;
constexpr float kCrashSpin = 900;

// Units a second.
constexpr float kCrashSpeed = 5;
constexpr float kCrashGravityScale = 3;

// Both sound from the middle, wherever the plane is.
const SoundEffect kMovementSound{Sound{"minigames/PPR/move"}, {0.9f, 1}};
const SoundEffect kHitSound{Sound{"minigames/PPR/hit"}};

}  // namespace

PPR_PlayerController::PPR_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.75f}), rig_(def), sprite_(def.spriteBody.object()) {}

void PPR_PlayerController::Play() {
    ManageInput();
    MovePlayer();
    glide_.ReduceSpeed();
}

void PPR_PlayerController::ManageInput() {
    const Steering steering = Steer();
    glide_.receivingInput = steering.direction != 0;
    // The tilt changes only while steering, so with no key held the plane keeps climbing or diving
    // at its last angle until it meets a border.
    if (glide_.receivingInput) {
        glide_.AccelerateSharply(steering.direction);
        TiltPlayer();
    }
    if (steering.fresh) kMovementSound.PlayUnlessTransitioning();
}

void PPR_PlayerController::TiltPlayer() {
    // A press towards the border along which it flies level only jerks the nose.
    const float y = object().Y();
    // Exact comparison works here: std::clamp returns the border itself, and UntiltPlayer ends on
    // 0.
    if (Tilt() == 0 && ((y == kBorder && globalInput->leftDown) || (y == -kBorder && globalInput->rightDown))) {
        // In a frame of 1/60 s this kicks the nose by 19.7 degrees, and UntiltPlayer takes back
        // 6.7 in the same frame.
        sprite_.Rotate(std::copysign(kKickRate, y) * Time::Delta());
        return;
    }
    sprite_.SetRotation(std::clamp(Tilt() - glide_.Step() * kTiltRate, -kSteepestTilt, kSteepestTilt));
}

void PPR_PlayerController::UntiltPlayer() {
    glide_.currentSpeed = 0;
    sprite_.SetRotation(MoveTowards(Tilt(), 0, kUntiltRate * Time::Delta()));
}

void PPR_PlayerController::MovePlayer() {
    if (hit) {
        // The parent flies on to the right while gravity pulls the sprite's body down, so the two
        // drift apart.
        object().Move({kCrashSpeed * Time::Delta(), 0});
        sprite_.Rotate(kCrashSpin * Time::Delta());
        return;
    }
    // At the steepest tilt of 45 degrees this is 15 units a second.
    const float climb = std::abs(Tilt()) <= kStallingTilt ? Tilt() / kTiltPerClimb : 0;
    object().SetY(std::clamp(object().Y() + climb * Time::Delta(), -kBorder, kBorder));
    if (std::abs(object().Y()) == kBorder && Tilt() != 0) UntiltPlayer();
}

void PPR_PlayerController::ManageHit(Object& other) {
    if (other.tag != Tag::enemy) return;
    TakeHit([&] {
        bothButtons = true;
        rig_.marblesCollider.SetEnabled(false);
        rig_.tipCollider.SetEnabled(false);
        // Whatever is tagged as an enemy must carry a PPR_BalloonController, because the burst
        // takes its colour from there before it is shown.
        rig_.hitParticles.settings.color = other.Get<PPR_BalloonController>().sr.color;
        ShowEffect(rig_.hitParticles.object(), other.Position());
        other.SetActive(false);
        rig_.spriteBody.settings.gravityScale = kCrashGravityScale;
        rig_.look.ShowHit();
        rig_.slipstream.SetActive(false);
        screenShakeRemainingTime = 0.2f;
        kHitSound.Play();
    });
}

void PPR_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    // The fall moved the sprite away from its parent, so its own offset and spin have to be
    // cleared as well as the plane's position.
    sprite_.SetLocalPosition({});
    sprite_.SetLocalRotation(0);
    rig_.spriteBody.settings.gravityScale = 0;
    rig_.spriteBody.Halt();
    rig_.look.Restore();
    rig_.slipstream.SetActive(true);
    rig_.marblesCollider.SetEnabled(true);
    rig_.tipCollider.SetEnabled(true);
    hit = false;
    rig_.hitParticles.object().SetActive(false);
}

}  // namespace zomilo

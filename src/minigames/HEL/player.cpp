/*
 * Flies the helicopter and wrecks it. Each frame Play steers by the held direction, tests the
 * position against the sky's bounds and runs the rotor. Contact with an enemy and leaving the sky
 * both end in ManageCollision, which hands the crash's effects to TakeHit as a callback.
 * ResetPlayer puts back what flight and a crash change, and the hover lasts until the next climb.
 */
#include "minigames/HEL/player.h"

namespace zomilo {
namespace {

// Force for each second of a frame. Pulling back gains on the city's speed.
constexpr float verticalAcceleration = 3000;
constexpr float horizontalAcceleration = 1000;
constexpr float kPullBackPerSpeed = 500;

constexpr float kFlightGravity = 2;
constexpr float kTopSpeed = 5;
constexpr Bounds kSky{.left = -5, .right = 5, .bottom = -4.75f, .top = 4.75f};
// A hit beyond this is shown at the edge of the field.
constexpr float kInSight = 3.75f;

const SoundEffect kMovementSound{Sound{"minigames/HEL/move"}, 0.4f};
const SoundEffect kHitSound{Sound{"minigames/HEL/hit"}, 0.8f};

}  // namespace

HEL_PlayerController::HEL_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.75f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(def),
      rotor_{.look = def.look, .frameTime = 0.05f, .soundGap = 0.05f} {}

void HEL_PlayerController::Play() {
    if (globalInput->gameInputActive && !hit) ManageInput();
    // Tested apart from the input, so sinking out of the sky with no button held counts too.
    if (kSky.Outside(object().Position())) ManageCollision();
    // The rotor is heard behind the curtain too.
    if (rotor_.Run(animate || !firstInput)) kMovementSound.Play(object().X());
}

void HEL_PlayerController::ManageInput() {
    animate = globalInput->left || globalInput->right;
    if (animate) {
        Climb(HeldDirection());
    } else {
        rotor_.MakeSoundDue();
    }
    Vec2& velocity = rig_.rb.velocity;
    // Scales both axes together, so the heading is kept: (6, 8) becomes (3, 4).
    if (glm::length(velocity) > kTopSpeed) velocity = WithLength(velocity, kTopSpeed);
}

void HEL_PlayerController::Climb(int direction) {
    // At speed 2 the push is 1000 + 500 * 2 = 2000 backwards, but 1000 forwards.
    const float push = horizontalAcceleration + (direction < 0 ? kPullBackPerSpeed * rig_.difficulty.speed : 0);
    rig_.rb.AddForce(Vec2{float(direction) * push, verticalAcceleration} * Time::Delta());
    firstInput = true;
    rig_.rb.settings.gravityScale = kFlightGravity;
}

void HEL_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageCollision();
}

void HEL_PlayerController::ManageCollision() {
    TakeHit([this] {
        // Clamps each axis by itself: a crash at (-3, -4.8) shows its effect at (-3, -3.75).
        ShowEffect(rig_.hitParticles, glm::clamp(object().Position(), -kInSight, kInSight));
        rig_.coll.SetEnabled(false);
        screenShakeRemainingTime = 0.3f;
        // Both flags are needed to stop the rotor, since Play also runs it as long as no input has
        // come.
        animate = false;
        firstInput = true;
        PlayHitSound();
        rig_.look.ShowHit(HitColor());
        rig_.animator.SetBool("wrecked", true);
    });
}

void HEL_PlayerController::ResetPlayer() {
    rig_.hitParticles.SetActive(false);
    object().SetPosition(kStart);
    object().SetRotation(0);
    rig_.rb.Halt();
    rig_.rb.settings.gravityScale = kHoverGravity;
    rig_.look.Restore();
    rig_.animator.SetBool("wrecked", false);
    firstInput = false;
    // Comes after the move to kStart, so the collider does not wake at the place of the crash.
    rig_.coll.SetEnabled(true);
    hit = false;
}

}  // namespace zomilo

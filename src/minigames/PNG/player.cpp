/*
 * Moves the penguin through its physics body: input builds a speed in glide_, MovePlayer writes it
 * to the body, and rays against the ice decide what counts as ground or wall. Input works with the
 * grounded flag of the frame before, since the rays are cast later in Play. The timers around that
 * flag bridge a moment off the ice and keep a take-off from being taken for a landing. Leaving the
 * field on the left or at the bottom is a hit.
 */
#include "minigames/PNG/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4;
constexpr Bounds kAlive{.left = -4.5f, .bottom = -4.5f};

constexpr float kJumpForce = 1300;
// Units a second.
constexpr float kFastestRise = 20.4f;
constexpr float kSlideOffSpeed = 1;
constexpr float kSinkingSpeed = 5;

// Seconds: how early before a landing a press still jumps, how long a take-off ignores the ice, and the fall after
// which nothing counts as ground.
constexpr float kJumpBuffer = 0.05f;
constexpr float kTakeOffTime = 0.1f;
constexpr float kLongestFall = 0.5f;
constexpr int kFramesOfGrace = 5;

// Units from its centre: to the side of a foot, down to the soles, and down to the middle of a tile that it stands on.
constexpr float kFootOffset = 0.25f;
constexpr float kSoleDepth = 0.6875f;
constexpr float kLeastTileDepth = 0.9f;
constexpr float kGroundRay = 0.75f;
constexpr float kWallRay = 0.375f;

constexpr float kFootstepTime = 0.25f;
const SoundEffect kMovementSound{Sound{"minigames/PNG/move"}, {0.75f, 1}};
const SoundEffect kJumpSound{Sound{"minigames/PNG/jump"}, 1, {0.75f, 1.25f}};
const SoundEffect kHitSound{Sound{"minigames/PNG/hit"}};

}  // namespace

PNG_PlayerController::PNG_PlayerController(Def def)
    : PlayerController(
          def.game,
          {.shake = {{-0.25f, 0.25f}, {-0.15f, 0.25f}}, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(def) {}

void PNG_PlayerController::Play() {
    if (globalInput->gameInputActive && !Transitioning() && !hit) ManageInput();
    // At speed 0 the body's own velocity is left as it is, and friction ends the slide.
    if (glide_.currentSpeed == 0 || hit) {
        moveSoundCooldown = 0;
    } else {
        MovePlayer();
    }
    glide_.ReduceSpeed();
    if (hit) object().Move({0, -kSinkingSpeed * Time::Delta()});
    // Also refreshes grounded, through CheckIfGrounded. It has to follow MovePlayer, which would
    // otherwise overwrite the speed that slides the penguin off a wall.
    CheckIfWalled();
    CheckIfDead();
    groundedCooldownTimer += Time::Delta();
    rig_.figure.SetScaleX(glide_.currentSpeed < 0 ? -1 : 1);
}

void PNG_PlayerController::FixedUpdate() { rig_.rb.velocity.y = std::min(rig_.rb.velocity.y, kFastestRise); }

void PNG_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (input.left && input.right) {
        // All but a standstill, yet not 0, so that it still brakes the body.
        glide_.currentSpeed = rig_.difficulty.speed * Time::Delta();
    } else {
        // Letting go empties the pool, so it times one press: right pressed 0.03 seconds before
        // the landing still jumps, but right held for 0.2 seconds does not.
        if (!input.right) jumpInputPool = 0;
        if (input.right) RunForward();
        if (input.left) RunBack();
        glide_.receivingInput = input.left || input.right;
    }
    if (input.rightDown && grounded) Jump();
}

void PNG_PlayerController::RunForward() {
    glide_.StopIfAgainst(1);
    glide_.Accelerate(1);
    if (!grounded) {
        jumpInputPool += Time::Delta();
    } else if (jumpInputPool > 0 && jumpInputPool < kJumpBuffer) {
        Jump();
    }
}

void PNG_PlayerController::RunBack() {
    glide_.StopIfAgainst(-1);
    // The limit stops further gain and does not itself cut a higher speed, such as 7.5 carried
    // from the ice into the air, where the limit is 6.
    const float limit = grounded ? rig_.difficulty.backwardsMaxSpeed : glide_.maxSpeed;
    if (glide_.currentSpeed > -limit) glide_.currentSpeed -= 2 * glide_.acceleration * Time::Delta();
}

void PNG_PlayerController::Jump() {
    groundedCooldownTimer = 0;
    grounded = false;
    // Without this, a jump in the frames of grace would start from a falling speed and could rise
    // less.
    rig_.rb.velocity.y = 0;
    rig_.rb.AddForce({0, kJumpForce});
    rig_.anim.SetBool("air", true);
    kJumpSound.PlayUnlessTransitioning(object().X());
}

void PNG_PlayerController::MovePlayer() {
    if (object().X() <= -kEdge) glide_.StopIfAgainst(1);
    if (object().X() >= kEdge) glide_.StopIfAgainst(-1);
    rig_.rb.velocity.x = glide_.currentSpeed;
    if (grounded && !Transitioning()) PlayFootsteps();
}

void PNG_PlayerController::PlayFootsteps() {
    if (!globalInput->left && !globalInput->right) {
        moveSoundCooldown = 0;
    } else if (moveSoundCooldown <= 0) {
        PlayMoveSound();
        moveSoundCooldown = kFootstepTime;
    } else {
        moveSoundCooldown -= Time::Delta();
    }
}

bool PNG_PlayerController::CheckIfGrounded() {
    noGroundedTimer = rig_.rb.velocity.y < 0 ? noGroundedTimer + Time::Delta() : 0;
    if (noGroundedTimer > kLongestFall) {
        grounded = false;
        return false;
    }
    // In the frame of the jump itself the rays still reach the ice, and without the wait they
    // would set grounded again at once.
    if (groundedCooldownTimer > kTakeOffTime && (FindsGround(-kFootOffset) || FindsGround(kFootOffset))) {
        framesToToggleGrounded = kFramesOfGrace;
        grounded = true;
        rig_.anim.SetBool("air", false);
        return true;
    }
    // Counts down from 5, so grounded outlasts the last contact by five frames and a late press
    // still jumps. This only delays the false and never sets true, so it cannot undo the false
    // that Jump has set.
    if (framesToToggleGrounded > 0) {
        --framesToToggleGrounded;
    } else {
        grounded = false;
    }
    return false;
}

// A tile beside the body is no ground.
bool PNG_PlayerController::FindsGround(float offset) const {
    const Vec2 origin = object().Position() + Vec2{offset, 0};
    const std::optional<RayHit> ice = Raycast(origin, {0, -1}, kGroundRay, layerMask);
    // At the start the penguin's y is -2.686 and a floor tile's centre is at -3.75, which is 1.064
    // lower, so it counts. The collider covers the whole stack, but the height compared is that of
    // the surface tile.
    return ice && ice->object->Y() <= origin.y - kLeastTileDepth;
}

// In the air it slides off the face of a platform, and does not cling to it.
void PNG_PlayerController::CheckIfWalled() {
    if (CheckIfGrounded() || rig_.rb.velocity.y > 0) return;
    // The capsule reaches 0.36 to each side, so the ray ends 0.015 beyond it. It looks only to the
    // right, where the ice comes from.
    if (Raycast(object().Position() - Vec2{0, kSoleDepth}, {1, 0}, kWallRay, layerMask)) {
        rig_.rb.velocity.x = -kSlideOffSpeed;
    }
}

void PNG_PlayerController::CheckIfDead() {
    if (kAlive.Outside(object().Position())) ManageHit();
}

void PNG_PlayerController::ManageHit() {
    const bool taken = TakeHit([this] {
        PlayHitSound();
        rig_.coll.SetEnabled(false);
        screenShakeRemainingTime = 0.5f;
        ShowEffect(rig_.hitParticles, object().Position());
    });
    if (!taken) return;
    glide_.currentSpeed = 0;
    rig_.rb.Halt();
}

void PNG_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    rig_.rb.Halt();
    object().SetRotation(0);
    rig_.coll.SetEnabled(true);
    rig_.hitParticles.SetActive(false);
    hit = false;
}

}  // namespace zomilo

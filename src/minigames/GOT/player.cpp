/*
 * Keeps the goat leaping from rock to rock and steers it sideways. FixedUpdate looks for a rock
 * under the falling goat and calls Jump, which launches the goat and crumbles the rock; Play
 * guards that launch, moves the goat by input and watches for a fall to kAbyss. A fall sets off
 * the hit, which ends the sideways movement until ResetPlayer puts the goat back.
 */
#include "minigames/GOT/player.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kInputDelay = 0.1f;

// Units a second.
constexpr Vec2 kJump{0, 16};
constexpr float kStalledSpeed = 0.1f;
constexpr float kSinkingSpeed = 5;

constexpr float kLandingReach = 0.1f;
constexpr float kNudge = 0.0625f;
// Above this it rides a rock down before it jumps.
constexpr float kHighestJump = 4.625f;
constexpr float kEdge = 4.9f;
constexpr float kAbyss = -8;

const SoundEffect kMovementSound{Sound{"minigames/GOT/move"}, {0.75f, 1}};
const SoundEffect kJumpSound{Sound{"minigames/GOT/jump"}, 1, {0.75f, 1.25f}};
const SoundEffect kHitSound{Sound{"minigames/GOT/hit"}};

}  // namespace

GOT_PlayerController::GOT_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.25f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(std::move(def)) {}

void GOT_PlayerController::FixedUpdate() {
    // While rising, the goat passes rocks without jumping off them.
    if (rig_.rb.velocity.y >= 0 || object().Y() > kHighestJump) return;
    const auto ground = Raycast(rig_.raycastOrigin.Position(), {0, -1}, kLandingReach, rig_.layerMask);
    if (ground && ground->object->tag == Tag::wall) Jump(*ground->object);
}

void GOT_PlayerController::Launch() {
    rig_.rb.velocity = kJump;
    rig_.animator.SetTrigger("jump");
}

void GOT_PlayerController::Jump(Object& rock) {
    kJumpSound.PlayUnlessTransitioning(object().X());
    Launch();
    maintainVelocity = 3;
    // Whatever carries Tag::wall on the ray's layers must have a GOT_RockController.
    rock.Get<GOT_RockController>().Crumble();
}

void GOT_PlayerController::Play() {
    if (maintainVelocity > 0) MaintainJump();
    ManageInput();
    if (glide_.currentSpeed != 0 && !hit) MovePlayer();
    glide_.ReduceSpeed();
    if (hit) object().Move({0, -kSinkingSpeed * Time::Delta()});
    if (object().Y() <= kAbyss) ManageFall();
}

void GOT_PlayerController::MaintainJump() {
    // A jump that keeps its upward speed counts down 3, 2, 1 and is left alone. One that has
    // dropped below 0.1 is lifted a little, launched again and watched for two more frames, as
    // often as it is stopped.
    if (rig_.rb.velocity.y >= kStalledSpeed) {
        --maintainVelocity;
        return;
    }
    object().Move({0, kNudge});
    rig_.rb.velocity = kJump;
    maintainVelocity = 2;
}

void GOT_PlayerController::ManageInput() {
    if (initialCooldown < kInputDelay) {
        initialCooldown += Time::Delta();
        return;
    }
    if (SteeringBlocked()) {
        // `receivingInput` stays as it is: with both held, the goat keeps its speed.
        bothButtons = true;
        return;
    }
    const int direction = HeldDirection();
    // With no direction held the flag stays, so the goat goes on facing the way it last went.
    if (direction != 0) rig_.animator.SetBool("right", direction > 0);
    glide_.Accelerate(direction);
    glide_.receivingInput = direction != 0;
}

void GOT_PlayerController::MovePlayer() {
    object().SetX(ReenterOpposite(object().X() + glide_.Step(), kEdge));
    if (TakeFreshPress()) PlayMoveSound();
}

void GOT_PlayerController::ManageFall() {
    TakeHit([this] {
        bothButtons = true;
        rig_.coll.SetEnabled(false);
        PlayHitSound();
        glide_.currentSpeed = 0;
        CrumbleAllRocks(rig_.rocks);
        screenShakeRemainingTime = 0.5f;
        ShowEffect(rig_.hitParticles, object().Position());
    });
}

// There is no jump: it drops onto the first rock.
void GOT_PlayerController::ResetPlayer() {
    object().SetPosition(kStart);
    // Otherwise the speed of the fall would carry over into the drop onto the first rock, which is
    // placed 1.5 units below the start.
    rig_.rb.Halt();
    initialCooldown = 0;
    rig_.coll.SetEnabled(true);
    hit = false;
    rig_.hitParticles.SetActive(false);
}

}  // namespace zomilo

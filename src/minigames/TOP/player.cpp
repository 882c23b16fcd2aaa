/*
 * Runs the player's top. Each frame Play turns input into a glide speed, copies that to the body,
 * slows it, looks for ground and checks whether the top has left the field. Vertical motion is
 * left to the body's physics, which FixedUpdate and LateUpdate correct, and collisions go to
 * MeetBall or MeetWall. The grounded flag ties these together: Jump clears it, StandOn sets it,
 * and input, the hop after a jump and the stop on the ground depend on it. After a hit, Play only
 * carries the top along with the floor until DoReset.
 */
#include "minigames/TOP/player.h"

#include "minigames/TOP/balls.h"
#include "minigames/TOP/marbles.h"

namespace zomilo {
namespace {

// It flies in from the right, faster than it can run.
constexpr Vec2 kStart{4, 0};
constexpr float kEntrySpeed = -13;
constexpr float kEntryCooldown = 0.1f;

constexpr float maxSpeed = 6;
constexpr float acceleration = 50;
constexpr float deceleration = 10;
constexpr float kRightFactorOnGround = 1.25f;
constexpr float kRightFactorInAir = 1.5f;

// Upward forces, and the speed that they may give it.
constexpr float kJumpForce = 1200;
constexpr float kHopForce = 300;
constexpr float kStompForce = 800;
constexpr float kBumpForce = 500;
constexpr float kFastestRise = 20.4f;
// Seconds. A press this short before the landing still jumps.
constexpr float kJumpGrace = 0.05f;

// It looks for no ground so soon after a jump, or so long into a fall.
constexpr float kTakeOffTime = 0.1f;
constexpr float kLongFall = 0.5f;
constexpr int kGroundedGraceFrames = 5;
constexpr float kRayOffset = 1.0f / 32;
// The foot, measured from the centre of a block: where it stands, and where it is put there from.
constexpr float kStandingHeight = 0.375f;
constexpr Rect kFoothold{{-1.15625f, 0.125f}, {1.15625f, 0.40625f}};

// A ball whose centre is higher above the foot knocks the top over.
constexpr float kStompHeight = 0.3f;
// A block is beside the top if its centre is less than this below the foot, and more than this to one side.
constexpr float kWallDepth = 0.3125f;
constexpr float kWallDistance = 1.25f;
constexpr float kBumpSpeed = 5;
constexpr float bumpInputBlock = 0.15f;

constexpr float kSide = 5;
constexpr float kBottom = -4;
constexpr float kFallTorque = 100;

constexpr MarbleConstants kMarble = TOP_Marble(7, -2);

constexpr Range kWidePitch{0.75f, 1.25f};
const SoundEffect kMovementSound{Sound{"minigames/TOP/move"}, {0.2f, 0.3f}};
const SoundEffect kJumpSound{Sound{"minigames/TOP/jump"}, 0.5f, kWidePitch};
const SoundEffect kContactSound{Sound{"minigames/TOP/contact"}, 0.8f, kWidePitch};
const SoundEffect kBallContactSound{Sound{"minigames/TOP/ball-contact"}, 0.8f, kWidePitch};
const SoundEffect kBallHitSound{Sound{"minigames/TOP/ball-hit"}, 0.8f, kWidePitch};
const SoundEffect kHitSound{Sound{"minigames/TOP/hit"}};

}  // namespace

TOP_PlayerController::TOP_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.4f, .movementSound = kMovementSound, .hitSound = kHitSound}),
      rig_(def),
      glide_{maxSpeed, acceleration, deceleration} {}

void TOP_PlayerController::Begin() {
    rig_.rotationParticles.settings.color = rig_.rotationEffectColors[size_t(skin)];
    DoReset();
}

void TOP_PlayerController::DoReset() {
    rig_.anim.SetTrigger("reset");
    rig_.look.Restore();
    rig_.rb.Halt();
    object().SetRotation(0);
    rig_.coll.SetEnabled(true);
    rig_.coll2.SetEnabled(false);
    object().SetPosition(kStart);
    // Both are set, because ApplyCurrentSpeed copies the glide's speed to the body each frame and
    // would overwrite a speed given to the body alone.
    rig_.rb.velocity.x = glide_.currentSpeed = kEntrySpeed;
    hit = false;
    initialCooldown = kEntryCooldown;
    blockedInput = 0;
    rig_.rotationParticles.Play();
}

void TOP_PlayerController::Play() {
    if (initialCooldown > 0) initialCooldown -= Time::Delta();
    if (hit) return RideWithTheFloor();
    if (blockedInput > 0) {
        blockedInput -= Time::Delta();
    } else {
        ManageInput();
    }
    ApplyCurrentSpeed();
    ReduceSpeed();
    CheckIfGrounded();
    CheckIfDead();
    groundedCooldownTimer += Time::Delta();
}

void TOP_PlayerController::FixedUpdate() {
    rig_.rb.velocity.y = std::min(rig_.rb.velocity.y, kFastestRise);
    // Jump sets rebound and clears grounded, so this waits for the landing. Rebound clears the
    // flag, so one jump ends in one hop.
    if (rebound && grounded && !hit) Rebound(kHopForce);
}

void TOP_PlayerController::LateUpdate() {
    if (!hit) {
        rig_.rb.angularVelocity = 0;
        object().SetRotation(0);
    }
    // ApplyCurrentSpeed skips a speed of 0, which lets the top keep its sideways speed in the air,
    // so on the ground it has to be stopped here.
    if (glide_.currentSpeed == 0 && grounded) rig_.rb.velocity.x = 0;
}

void TOP_PlayerController::ManageInput() {
    const GlobalInput& input = *globalInput;
    if (!input.gameInputActive || Transitioning() || initialCooldown > 0) return;
    // With both keys held on the ground the top does not run; a fresh left press jumps without
    // adding speed to the left.
    if (input.left && input.right && grounded) {
        if (input.leftDown) Jump();
        return;
    }
    if (input.left) {
        RunLeft();
    } else {
        jumpInputPool = 0;
    }
    if (input.right) {
        glide_.Accelerate(1, grounded ? kRightFactorOnGround : kRightFactorInAir);
        if (input.rightDown) PlayMoveSound();
    }
    if (input.leftDown && grounded) Jump();
    glide_.receivingInput = input.left || input.right;
    if (!glide_.receivingInput) RideWithTheFloor();
}

void TOP_PlayerController::RunLeft() {
    glide_.Accelerate(-1);
    if (globalInput->leftDown) PlayMoveSound();
    // Left held through a landing jumps only if the press was recent: after 0.03 seconds in the
    // air it does, after 0.2 it does not, so holding the key does not bounce the top for ever.
    if (!grounded) {
        jumpInputPool += Time::Delta();
    } else if (jumpInputPool > 0 && jumpInputPool < kJumpGrace) {
        Jump();
    }
}

// This shifts the position and leaves the velocity alone. At a scroll of 1.5, an idle top in the
// middle is carried past kSide in about 3.3 seconds.
void TOP_PlayerController::RideWithTheFloor() { object().Move({rig_.difficulty.scroll * Time::Delta(), 0}); }

void TOP_PlayerController::ApplyCurrentSpeed() {
    if (glide_.currentSpeed != 0) rig_.rb.velocity.x = glide_.currentSpeed;
}

void TOP_PlayerController::ReduceSpeed() {
    // Above maxSpeed, as on the entry at 13, it brakes at 20 instead of 10.
    glide_.deceleration = std::abs(glide_.currentSpeed) > maxSpeed ? 2 * deceleration : deceleration;
    glide_.ReduceSpeed();
}

void TOP_PlayerController::Jump() {
    // FindGround finds nothing until 0.1 seconds have passed. Otherwise the rays could still meet
    // the block, and StandOn would cancel the rise.
    groundedCooldownTimer = 0;
    grounded = false;
    rebound = true;
    glide_.StopIfAgainst(-1);
    rig_.rb.velocity = {};
    rig_.rb.AddForce({0, kJumpForce});
    rig_.anim.SetTrigger("jump");
    kJumpSound.PlayUnlessTransitioning(object().X());
}

void TOP_PlayerController::Rebound(float force) {
    rebound = false;
    rig_.rb.velocity.y = 0;
    rig_.rb.AddForce({0, force});
}

void TOP_PlayerController::CheckIfGrounded() {
    noGroundedTimer = rig_.rb.velocity.y < -1 ? noGroundedTimer + Time::Delta() : 0;
    if (noGroundedTimer > kLongFall) {
        grounded = false;
    } else if (const Object* block = FindGround()) {
        StandOn(*block);
    } else {
        // StandOn sets the count to 5, so grounded survives five frames without ground and is
        // cleared in the sixth.
        if (framesToToggleGrounded > 0) {
            --framesToToggleGrounded;
        } else {
            grounded = false;
        }
        canPlayFloorContact = true;
    }
}

const Object* TOP_PlayerController::FindGround() const {
    if (groundedCooldownTimer <= kTakeOffTime) return nullptr;
    for (const float side : {-kRayOffset, kRayOffset}) {
        const auto found = Raycast(Position() + Vec2{side, kRayOffset}, {0, -1}, 2 * kRayOffset, layerMask);
        // The block's centre must be at least 0.125 below the foot, so a block whose side the foot
        // has entered is not taken for ground.
        if (found && found->object->Y() <= object().Y() - kFoothold.min.y) return found->object;
    }
    return nullptr;
}

void TOP_PlayerController::StandOn(const Object& block) {
    framesToToggleGrounded = kGroundedGraceFrames;
    grounded = true;
    rig_.rb.velocity.y = 0;
    const Vec2 foot = Position() - block.Position();
    if (kFoothold.Touches({foot, foot})) object().SetY(block.Y() + kStandingHeight);
    if (std::exchange(canPlayFloorContact, false)) {
        rig_.anim.SetTrigger("land");
        kContactSound.PlayUnlessTransitioning(object().X());
    }
}

void TOP_PlayerController::OnCollisionEnter(const Contact& contact) {
    if (hit) return;
    if (contact.other.tag == Tag::enemy) MeetBall(contact.other);
    if (contact.other.tag == Tag::wall) MeetWall(contact.other, contact.point);
}

void TOP_PlayerController::MeetBall(Object& ball) {
    // A ball of radius 0.41 on the same floor has its centre 0.41 above the foot, over 0.3, so
    // running into it counts as a hit; a stomp needs the foot to be higher.
    if (ball.Y() <= object().Y() + kStompHeight) return Stomp(ball);
    ManageHit(ball.X() <= object().X());
    const Vec2 between = (Position() + ball.Position()) / 2.0f;
    Bump(between);
    ShowEffect(rig_.ballHit, between);
    kBallContactSound.PlayUnlessTransitioning(object().X());
}

void TOP_PlayerController::Stomp(Object& ball) {
    Rebound(kStompForce);
    rig_.anim.SetTrigger("jump");
    ball.Get<TOP_BallController>().AnimatedDisable();
    kMarble.Place(ball.Position(), rig_.difficulty.scroll);
    ShowEffect(rig_.ballPop, Position() + Vec2{0, 1.0f / 16});
    kBallHitSound.PlayUnlessTransitioning(object().X());
}

void TOP_PlayerController::MeetWall(const Object& block, Vec2 point) {
    const Vec2 offset = block.Position() - Position();
    // The blocks come from the left at the scroll speed, so a top that stands still or moves right
    // more slowly than they do is run into as well.
    const bool fromLeft = offset.x < -kWallDistance && rig_.rb.velocity.x < rig_.difficulty.scroll;
    const bool fromRight = offset.x > kWallDistance && glide_.currentSpeed > 0;
    // Standing puts the foot 0.375 above the block's centre, beyond kWallDepth, so the block it
    // stands on is not taken for a wall.
    if (offset.y <= -kWallDepth || !(fromLeft || fromRight)) return;
    glide_.currentSpeed = fromLeft ? kBumpSpeed : -kBumpSpeed;
    rig_.rb.velocity = {glide_.currentSpeed, 0};
    rig_.rb.AddForce({0, kBumpForce});
    Bump(point);
    kContactSound.PlayUnlessTransitioning(object().X());
}

void TOP_PlayerController::Bump(Vec2 point) {
    ShowEffect(rig_.bump, point);
    // The times add up: two bumps at once block input for 0.3 seconds.
    blockedInput += bumpInputBlock;
    rig_.rotationParticles.Stop();
}

void TOP_PlayerController::CheckIfDead() {
    const bool out = std::abs(object().X()) > kSide;
    if (out) {
        rig_.out.SetScaleX(glm::sign(object().X()));
        ShowEffect(rig_.out, Position());
    }
    if (out || object().Y() < kBottom) ManageHit(false);
}

void TOP_PlayerController::ManageHit(bool left) {
    TakeHit([this, left] {
        rig_.anim.SetTrigger("fallen");
        rig_.look.ShowHit();
        rig_.rb.AddTorque(left ? -kFallTorque : kFallTorque);
        PlayHitSound();
        // The outline takes over from the circle, so that the top can tip over and lie down;
        // DoReset swaps them back.
        rig_.coll.SetEnabled(false);
        rig_.coll2.SetEnabled(true);
        screenShakeRemainingTime = 0.4f;
        glide_.currentSpeed = 0;
        rig_.rb.velocity = {};
    });
}

}  // namespace zomilo

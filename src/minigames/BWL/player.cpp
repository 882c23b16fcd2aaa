/*
 * Steers the ball across the lane and carries it off once it is in a gutter. Each frame Play turns
 * input into currentSpeed, moves the ball, then checks the edges. Crossing an edge sets preHit,
 * which ends the steering and lets the ball ride up with the lane until it passes kTop, where
 * ManageHit runs. A pin merely changes currentSpeed and locks the controls briefly.
 */
#include "minigames/BWL/player.h"

namespace zomilo {
namespace {

constexpr float maxSpeed = 8;
constexpr float acceleration = 45;
constexpr float bumpStrength = 8;
constexpr float kBumpCooldown = 0.1f;

constexpr float kLaneEdge = 3.5f;
constexpr float kGutter = 4;
constexpr float kTop = 4.5f;

const SoundEffect kMovementSound{Sound{"minigames/BWL/move"}, 0.7f, {0.9f, 1}};
const SoundEffect kLaneSound{Sound{"minigames/BWL/lane"}, 0.9f};
const SoundEffect kBounceSound{Sound{"minigames/BWL/bounce"}, 0.9f};
const SoundEffect kHitSound{Sound{"minigames/BWL/hit"}, 0.9f};

}  // namespace

BWL_PlayerController::BWL_PlayerController(Def def)
    : PlayerController(def.game, {.shake = 0.25f, .movementSound = kMovementSound}), rig_(def) {}

void BWL_PlayerController::Play() {
    ManageInput();
    MovePlayer();
    ManageBounds();
}

void BWL_PlayerController::ManageInput() {
    if (inputCooldown > 0) {
        inputCooldown -= Time::Delta();
    } else if (preHit) {
        bothButtons = true;
    } else {
        const Steering steering = Steer();
        // From rest, full speed takes 8 / 45, about 0.18 seconds.
        const float push = float(steering.direction) * acceleration * Time::Delta();
        currentSpeed = std::clamp(currentSpeed + push, -maxSpeed, maxSpeed);
        if (steering.fresh) PlayMoveSound();
    }
}

void BWL_PlayerController::MovePlayer() {
    const Vec2 velocity = hit || preHit ? Vec2{0, rig_.difficulty.scroll} : Vec2{currentSpeed, 0};
    object().Move(velocity * Time::Delta());
}

void BWL_PlayerController::ManageBounds() {
    const float x = object().X();
    // kGutter lies beyond kLaneEdge, so this branch runs again on each frame in the gutter and
    // holds the ball at 4 or -4. The exchange keeps the sound and the face to the first of them.
    if (std::abs(x) > kLaneEdge) {
        if (!std::exchange(preHit, true)) {
            kLaneSound.PlayUnlessTransitioning(x);
            rig_.face.ShowHit();
        }
        currentSpeed = 0;
        object().SetX(std::copysign(kGutter, x));
    }
    if (object().Y() > kTop) ManageHit();
}

void BWL_PlayerController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag == Tag::enemy) ManageBump(contact.other);
}

void BWL_PlayerController::ManageBump(const Object& pin) {
    // Ball and pin part: a ball to the right of the pin is thrown right at 8 while the pin falls
    // left. With equal X the ball goes left.
    const bool left = object().X() > pin.X();
    currentSpeed = left ? bumpStrength : -bumpStrength;
    pin.Get<Animator>().SetTrigger(left ? "L" : "R");
    rig_.anim.SetTrigger("bump");
    inputCooldown = kBumpCooldown;
    kBounceSound.PlayUnlessTransitioning(object().X());
}

void BWL_PlayerController::ManageHit() {
    TakeHit([this] {
        ShowEffect(rig_.hitParticles, Position());
        screenShakeRemainingTime = 0.3f;
        // At half the pan: the gutters are at the very edges.
        kHitSound.Play(object().X() / 2);
    });
}

void BWL_PlayerController::DoReset() {
    hit = preHit = false;
    inputCooldown = 0;
    rig_.hitParticles.SetActive(false);
    object().SetPosition(kStart);
    currentSpeed = 0;
    rig_.texture.Rewind();
    rig_.face.Restore();
}

}  // namespace zomilo

/*
 * Keeps the ball in play. Update urges its speed towards the level's and away from level or
 * upright flight, and reports a lost ball to the paddle; contacts make a sound and let the paddle
 * add its speed, and DoReset starts the ball again.
 */
#include "minigames/NOT/ball.h"

namespace zomilo {
namespace {

constexpr float kLostBelow = -4.375f;
// Units a second. The ball is urged to at least these, so that no rally goes on level or dead straight.
constexpr float kLeastVerticalSpeed = 5;
constexpr float kLeastHorizontalSpeed = 0.05f;

const SoundEffect kPlayerBounce{Sound{"minigames/NOT/player-bounce"}};
const SoundEffect kWallBounce{Sound{"minigames/NOT/wall-bounce"}};
const SoundEffect kHitSound{Sound{"minigames/NOT/hit"}};

}  // namespace

void NOT_BallController::DoReset() {
    object().SetPosition(kStart, 0);
    rig_.rb.velocity = {0, -rig_.difficulty.ballSpeed};
    hit = false;
}

void NOT_BallController::Update() {
    KeepMoving();
    // The flag lets the paddle hear of a loss once; DoReset clears it.
    if (object().Y() >= kLostBelow || hit) return;
    hit = true;
    kHitSound.Play(object().X());
    rig_.paddle.ManageCollision();
}

void NOT_BallController::KeepMoving() {
    Vec2& velocity = rig_.rb.velocity;
    const float dt = Time::Delta();

    const float speed = glm::length(velocity);
    // The speed changes by its own size a second, about 1.7% a frame at 60 frames, so a rally
    // eases back to pace.
    if (speed < rig_.difficulty.ballSpeed) {
        velocity += velocity * dt;
    } else if (speed > rig_.difficulty.ballSpeed + 0.1f) {
        velocity -= velocity * dt;
    }

    if (std::abs(velocity.y) < kLeastVerticalSpeed) velocity.y += velocity.y < 0 ? -dt : dt;

    if (velocity.x == 0) {
        velocity.x = Chance(0.5f) ? -dt : dt;
    } else if (std::abs(velocity.x) < kLeastHorizontalSpeed) {
        velocity.x += std::copysign(0.1f * dt, velocity.x);
    }
}

void NOT_BallController::OnCollisionEnter(const Contact& contact) {
    const bool paddle = contact.other.tag == Tag::player;
    (paddle ? kPlayerBounce : kWallBounce).Play(object().X());
    ShowEffect(rig_.ring, contact.point);
    if (!paddle) return;
    rig_.paddle.ShowBounce();
    TakeSpin();
}

// A paddle that moves the ball's way, and faster, hands it its own speed.
void NOT_BallController::TakeSpin() {
    Vec2& velocity = rig_.rb.velocity;
    float upward = velocity.y;
    // If the paddle's speed is taken, a ball still falling is sent up too: -3 becomes 3 and -0.4
    // becomes 1, unless it is already 0.5 or more below the paddle.
    if (upward <= 0 && object().Y() > rig_.paddle.object().Y() - 0.5f) upward = std::max(-upward, 1.0f);
    const float paddleSpeed = rig_.paddle.CurrentSpeed();
    // At an x speed of -2, a paddle at -5 gives the ball -5; one at -1 or 4 changes nothing.
    if (velocity.x < 0 ? paddleSpeed < velocity.x : paddleSpeed > velocity.x) velocity = {paddleSpeed, upward};
}

}  // namespace zomilo

/*
 * Moves a ball along with the floor each fixed step and decides what a collision does to it.
 * Initialize readies a pooled ball, and Initlialize2 shows and spins it 0.1 seconds later. A
 * stopped ball also stops the next one that runs into it.
 */
#include "minigames/TOP/balls.h"

namespace zomilo {
namespace {

// Seconds.
constexpr float kSpinDelay = 0.1f;
constexpr float kPopTime = 0.2f;
// Degrees a second for each unit a second of the floor.
constexpr float kSpin = -200;

constexpr float kOutOfSight = -4.56f;
constexpr float kExit = 7;
// A block whose centre is further below the ball's is under it, not beside it.
constexpr float kBeside = 0.1875f;

}  // namespace

void TOP_BallController::Initialize(const Sprite& look) {
    loseVelocity = disabling = false;
    rig_.sr.sprite = look;
    rig_.coll.SetEnabled(true);
    Invoke(kSpinDelay, &TOP_BallController::Initlialize2);
}

void TOP_BallController::Initlialize2() {
    rig_.sr.SetEnabled(true);
    rig_.rb.angularVelocity = kSpin * rig_.difficulty.scroll;
}

void TOP_BallController::FixedUpdate() {
    Object& ball = object();
    // Gravity still acts on a popping ball, so its height is put back each step.
    ball.SetPosition({ball.X() + Time::kStep * rig_.difficulty.scroll, disabling ? previousY : ball.Y()});
    previousY = ball.Y();
    if (ball.X() > kExit) Disable();
}

void TOP_BallController::OnCollisionEnter(const Contact& contact) {
    const Object& other = contact.other;
    if (other.tag == Tag::enemy && other.Get<TOP_BallController>().loseVelocity) Stop();
    // With the ball at height 1, a block centred at 0.8 is under it and ignored; one at 0.9 is
    // beside it.
    if (other.tag != Tag::wall || other.Y() <= object().Y() - kBeside) return;
    if (object().X() > kOutOfSight) {
        Stop();
    } else {
        onLost();
        Disable();
    }
}

void TOP_BallController::Stop() {
    rig_.rb.Halt();
    loseVelocity = true;
}

void TOP_BallController::AnimatedDisable() {
    disabling = true;
    rig_.ps.Play();
    rig_.rb.velocity = {};
    rig_.sr.SetEnabled(false);
    rig_.coll.SetEnabled(false);
    Invoke(kPopTime, &TOP_BallController::Disable);
}

}  // namespace zomilo

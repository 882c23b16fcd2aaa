/*
 * Slides the paddle sideways by a glide that input speeds up, wraps it around at the edges, and
 * handles being hit and reset.
 */
#include "minigames/NOT/player.h"

namespace zomilo {
namespace {

constexpr float kEdge = 4.625f;

}  // namespace

NOT_PlayerController::NOT_PlayerController(const Minigame& game, Animator& face)
    : PlayerController(game, {.shake = 0.2f}), face_(face) {}

void NOT_PlayerController::Play() {
    const int direction = Steer().direction;
    glide_.receivingInput = direction != 0;
    glide_.Accelerate(direction);
    // A hit freezes only the position; the glide still takes input and slows down, so CurrentSpeed
    // can go on changing.
    if (!hit) object().SetX(WrapAround(object().X() + glide_.Step(), kEdge));
    glide_.ReduceSpeed();
}

void NOT_PlayerController::ManageCollision() {
    TakeHit([this] {
        bothButtons = true;
        screenShakeRemainingTime = 0.4f;
        face_.Play("dazed");
    });
}

void NOT_PlayerController::DoReset() {
    object().SetPosition(kStart, 0);
    face_.Reset();
    hit = false;
}

}  // namespace zomilo

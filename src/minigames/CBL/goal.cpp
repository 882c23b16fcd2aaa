/*
 * Answers a ball that enters the goal's trigger while moving up: the ball is disabled, the net
 * bulges, particles burst and five marbles start down from the ball's height.
 */
#include "minigames/CBL/goal.h"

#include "minigames/CBL/ball.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::down, .shadowColor = Color::Grey(55), .z = -2};
constexpr std::array kRow{-3.4375f, -1.71875f, 0.0f, 1.71875f, 3.4375f};

const SoundEffect kGoalSound{Sound{"minigames/CBL/goal"}};

}  // namespace

void CBL_GoalController::OnTriggerEnter(const Contact& contact) {
    if (contact.other.tag != Tag::ball || Transitioning()) return;
    auto& ball = contact.other.Get<CBL_BallController>();
    // The trigger spans y 3.15 to 4.15 and balls come in at 4.5, so one may also cross it on its
    // way down.
    if (!ball.Rising()) return;
    ball.Disable();
    ShowParticles(contact.other.Position());
    SpawnMarbles(contact.other.Y());
    kGoalSound.Play(object().X());
}

void CBL_GoalController::ShowParticles(Vec2 position) const {
    rig_.net.Play("bulge");
    if (!rig_.ballParticles.Place(position)) LogError("ERROR: GetBall returned null on CBL_BallSpawner.");
}

void CBL_GoalController::SpawnMarbles(float y) const {
    for (const float x : kRow) kMarble.Place({x, y}, rig_.difficulty.marbleSpeed);
}

}  // namespace zomilo

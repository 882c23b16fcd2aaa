/*
 * Places one marble each time the timer comes due, on the other side from the last, at a rising
 * speed that is drawn when the difficulty is set and not for each marble.
 */
#include "minigames/SEA/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::up, .maxOut = 6, .shadowColor = Color::Grey(21), .z = 1};
constexpr Range kLeftSide{-3, -1};
constexpr float kEntryDepth = -5;

}  // namespace

void SEA_MarbleSpawner::SetDifficultyParas() {
    marbleTimer = {.frequency = difficulty_.marbleFrequency};
    marbleSpeed = difficulty_.DrawRisingSpeed();
    RandomizeOdd();
}

void SEA_MarbleSpawner::ManageMarblesCreation() {
    if (Transitioning() || !marbleTimer.Counting(!player_.hit)) return;
    const float x = Random(kLeftSide);
    // A draw of -2 lands at 2 while odd is set.
    kMarble.Place({odd ? -x : x, kEntryDepth}, marbleSpeed);
    odd = !odd;
}

}  // namespace zomilo

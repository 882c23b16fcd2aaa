/*
 * Places one marble for each turn of the timer, at height -5 and 1 to 3 units from the middle, on
 * the right and on the left by turns.
 */
#include "minigames/SPR/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::up, .maxOut = 6, .shadowColor = Color::Grey(21), .z = 1};
constexpr float kEntryHeight = -5;

}  // namespace

void SPR_MarbleSpawner::Start() {
    SetDifficultyParas();
    marbleTimer.MakeDue();
}

void SPR_MarbleSpawner::ManageMarblesCreation() {
    if (!marbleTimer.Stopped(!Transitioning())) return;
    const float x = Random(1, 3);
    kMarble.Place({odd ? x : -x, kEntryHeight}, difficulty_.marbleSpeed);
    odd = !odd;
}

}  // namespace zomilo

/*
 * Puts a marble at rest on a random spot each time the timer allows it, four at most.
 */
#include "minigames/NOT/marbles.h"

namespace zomilo {
namespace {

constexpr size_t kMostMarbles = 4;
constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::down,
    .maxOut = 4.5f,
    .shadowColor = Color::Grey(36),
    .shadowSide = RelocateShadow::Direction::down_left,
    .z = -1,
};

}  // namespace

void NOT_Spawner::Update() {
    // The timer is asked first, so it is consulted even when the court is full.
    if (!marbleTimer.Stopped(!Transitioning() && !paddle_.hit) || MarblesInPlay().size() >= kMostMarbles) return;
    kMarble.Place({Random(-3.5f, 3.5f), Random(0, 3.5f)}, 0);
}

}  // namespace zomilo

/*
 * Places a marble on the left whenever the spawn timer is due, at 0.75 to 1.25 times the level's
 * speed: 3.75 to 6.25 for 5.
 */
#include "minigames/BAL/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::right, .maxOut = 8, .shadowColor = Color::Grey(61)};
// Times the level's speed.
constexpr Range kPace{0.75f, 1.25f};

}  // namespace

void BAL_MarbleSpawner::ManageMarblesCreation() {
    if (Transitioning() || !marbleTimer.Counting(!player_.hit)) return;
    const Vec2 position{Random(-8, -5), Random(-2.5f, 2.5f)};
    kMarble.Place(position, difficulty_.marbleSpeed * Random(kPace));
}

}  // namespace zomilo

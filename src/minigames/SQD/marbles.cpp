#include "minigames/SQD/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::left, .shadowColor = Color::Grey(50), .z = 1};
constexpr float kEntry = 5;

}  // namespace

void SQD_Controller::ManageMarblesCreation() {
    if (!marbleTimer.Stopped(!Transitioning())) return;
    const int count = RandomInt(1, difficulty_.marble_max + 1);
    const float y = Random(-3, 3);
    kMarble.Place({kEntry, y}, difficulty_.marble_speed);
    if (count < 2) return;

    // Up to 2 units behind the first, and at least 2 above or below it.
    const Vec2 second{kEntry + Random(0, 2), y <= 1 ? Random(y + 2, 3) : Random(-3, y - 2)};
    kMarble.Place(second, difficulty_.marble_speed)->maxOut = 7;
}

}  // namespace zomilo

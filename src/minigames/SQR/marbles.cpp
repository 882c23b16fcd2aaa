#include "minigames/SQR/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::up,
    .shadowColor = Color::Grey(41),
    .shadowSide = RelocateShadow::Direction::down_left,
    .z = 1,
};
constexpr float kEntryHeight = -5;

}  // namespace

void SQR_MarbleSpawner::Start() {
    SetDifficultyParas();
    marbleTimer.MakeDue();
}

void SQR_MarbleSpawner::ManageMarblesCreation() {
    if (!marbleTimer.Stopped(!Transitioning())) return;
    const float r = Random(0, 3.5f);
    // Faster or slower than the pinecones, so that it never stays behind one.
    kMarble.Place({odd ? -r : r, kEntryHeight}, difficulty_.scroll_speed + (Chance(0.5f) ? 1.0f : -1.0f));
    odd = !odd;
}

}  // namespace zomilo

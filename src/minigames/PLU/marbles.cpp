#include "minigames/PLU/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::up, .shadowColor = Color::Grey(120), .z = 1};
constexpr float kEntryHeight = -5;
// The column always turns at kSide. Within kMiddle it also turns in one frame of kTurnOdds.
constexpr float kSide = 3.5f;
constexpr float kMiddle = 2;
constexpr int kTurnOdds = 7;

}  // namespace

void PLU_MarbleSpawner::Start() {
    SetDifficultyParas();
    marbleTimer.MakeDue();
}

void PLU_MarbleSpawner::Update() {
    if (Transitioning() || player_.hit) return;
    if (RandomInt(0, kTurnOdds) == 0 && std::abs(lastMarblePosX) < kMiddle) direction = -direction;
    if (marbleTimer.Counting()) CreateMarble();
}

void PLU_MarbleSpawner::CreateMarble() {
    lastMarblePosX = std::clamp(lastMarblePosX + float(direction), -kSide, kSide);
    if (std::abs(lastMarblePosX) == kSide) direction = -direction;
    kMarble.Place({lastMarblePosX, kEntryHeight}, difficulty_.marble_speed);
}

}  // namespace zomilo

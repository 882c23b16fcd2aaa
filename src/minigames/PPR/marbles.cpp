/*
 * Places marbles at the right whenever the timer lets it, in two overlapping bands of height; the
 * condition it passes leaves out the plane's hit.
 */
#include "minigames/PPR/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::left, .shadowColor = Color::Grey(52), .z = -1};
constexpr float kEntry = 5;
constexpr Range kLowerBand{-3, 1.5f};
constexpr Range kUpperBand{-1, 3.5f};

}  // namespace

void PPR_MarbleSpawner::Start() {
    SetDifficultyParas();
    marbleTimer.MakeDue();
}

void PPR_MarbleSpawner::Update() {
    if (!marbleTimer.Stopped(!Transitioning())) return;
    kMarble.Place({kEntry, Random(odd ? kLowerBand : kUpperBand)}, difficulty_.marble_speed);
    // Turned over only once a marble is placed, so frames spent waiting do not change the band.
    odd = !odd;
}

}  // namespace zomilo

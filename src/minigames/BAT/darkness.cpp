/*
 * Places one dark square in mid-cave at the start, then more from the right as the timer falls
 * due, changing sides only when the pool had one free.
 */
#include "minigames/BAT/darkness.h"

namespace zomilo {
namespace {

constexpr Range kEntry{6, 7};
constexpr Range kHeight{1, 2};

}  // namespace

void BAT_BgDarknessSquareSpawner::Start() {
    odd = Chance(0.5f);
    SpawnSquare(0);
    SetDifficultyParas();
    timer.MakeDue();
}

void BAT_BgDarknessSquareSpawner::Update() {
    if (timer.Running()) SpawnSquare(Random(kEntry));
}

void BAT_BgDarknessSquareSpawner::SpawnSquare(float x) {
    const float y = Random(kHeight);
    if (squares.Place({x, odd ? -y : y})) odd = !odd;
}

}  // namespace zomilo

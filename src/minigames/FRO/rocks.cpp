/*
 * Sends rocks down two lanes at random, with a marble now and then. Two timers share one period,
 * redrawn after each rock, and run half a period apart.
 */
#include "minigames/FRO/rocks.h"

#include "minigames/FRO/marbles.h"

namespace zomilo {
namespace {

// Half of the pads' kSideLane, so midway along a hop.
constexpr float kLane = 1.5625f;
constexpr float kEntryHeight = 5.5f;
constexpr int kLongestCombo = 2;

constexpr MarbleConstants kMarble = FRO_Marble(-1);

}  // namespace

void FRO_RockSpawner::SetDifficultyParas() {
    DrawPeriod();
    timer.timer = 0;
    // The head start puts marbles between rocks: with a period near 2, about one second after
    // each.
    marbleTimer.timer = difficulty_.log_frequency / 2;
}

void FRO_RockSpawner::Update() {
    if (playerController->hit || Transitioning()) return;
    if (timer.Running()) CreateBatch();
    if (marbleTimer.Running() && Chance(0.5f)) CreateMarble();
}

void FRO_RockSpawner::DrawPeriod() {
    timer.frequency = marbleTimer.frequency = difficulty_.log_frequency * Random(0.9f, 1.1f);
}

void FRO_RockSpawner::CreateBatch() {
    // Two rocks on the left force the next to the right, and the other way round.
    const bool left = leftCombo < kLongestCombo && (rightCombo >= kLongestCombo || Chance(0.5f));
    leftCombo = left ? leftCombo + 1 : 0;
    rightCombo = left ? 0 : rightCombo + 1;
    rocks.Place({left ? -kLane : kLane, kEntryHeight});
    DrawPeriod();
}

void FRO_RockSpawner::CreateMarble() const {
    kMarble.Place({Chance(0.5f) ? -kLane : kLane, kEntryHeight}, kPace * difficulty_.speed);
}

}  // namespace zomilo

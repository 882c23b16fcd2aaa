/*
 * Feeds the lane with batches of pins and marbles. Update asks the timer for a batch with the
 * ball's state in hand, CreateBatch picks the kind, and the Place methods set the pieces down at
 * kEntry. The two combo counts carry over from batch to batch and limit the next choice.
 */
#include "minigames/BWL/pins.h"

namespace zomilo {
namespace {

constexpr float kEntry = -5.25f;
constexpr float kReach = 2.875f;
constexpr Range kLeftSide{-kReach, -1};
constexpr Range kRightSide{1, kReach};
// A pair of pins has one in the middle and one this far out.
constexpr float kPairWidth = 2.5f;
constexpr int kMostPinBatchesInARow = 2;

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::up,
                                  .maxOut = 5.5f,
                                  .shadowSide = RelocateShadow::Direction::up_left,
                                  .z = -1};

}  // namespace

void BWL_Spawner::Update() {
    timer.frequency = rig_.difficulty.frequency;
    if (timer.Stopped(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void BWL_Spawner::CreateBatch() {
    // With a marbleChance of 0.4, six batches in ten would be pins only, but after two of them in
    // a row the next takes the marble branch.
    if (Chance(1 - rig_.difficulty.marbleChance) && comboNoMarble < kMostPinBatchesInARow) {
        comboMarble = 0;
        ++comboNoMarble;
        CreatePins();
    } else {
        comboNoMarble = 0;
        CreateMarbleBatch();
    }
}

void BWL_Spawner::CreatePins() const {
    // With max at 2, half of these batches are a single pin, 30% a pair with one in the middle,
    // and 20% a pair on the two sides.
    if (Chance(0.5f) || rig_.difficulty.max == 1) {
        PlacePin({-kReach, kReach});
    } else if (const float kind = Random(0, 1); kind < 0.6f) {
        PlacePin(kind < 0.3f ? -kPairWidth : kPairWidth);
        PlacePin(0);
    } else {
        PlacePin(kLeftSide);
        PlacePin(kRightSide);
    }
}

void BWL_Spawner::CreateMarbleBatch() {
    if (Chance(0.5f) && comboMarble <= 0) {
        ++comboMarble;
        PlaceMarble(Chance(0.5f) ? kLeftSide : kRightSide);
    } else if (const float kind = Random(0, 1); kind < 0.3f) {
        // No marble without its pin: when the pool yields none, PlacePin is false and the batch
        // stays empty.
        if (PlacePin({-kReach, 0})) PlaceMarble(kRightSide);
    } else if (kind < 0.6f) {
        if (PlacePin({0, kReach})) PlaceMarble(kLeftSide);
    } else {
        PlaceMarble(kLeftSide);
    }
}

bool BWL_Spawner::PlacePin(Range x) const { return rig_.pins.Place({Random(x), kEntry}) != nullptr; }

void BWL_Spawner::PlaceMarble(Range x) const { kMarble.Place({Random(x), kEntry}, rig_.difficulty.scroll); }

void BWL_Spawner::DoReset() {
    rig_.pins.DeactivateAll();
    timer.MakeDue();
}

}  // namespace zomilo

/*
 * Alternates gates with waves of rocks on its own timer, starting with a gate. The marbles come
 * from the marble spawner's CreateMarble, and PlacePennant records the depth that the next rocks
 * are given.
 */
#include "minigames/SNW/pennants.h"

namespace zomilo {
namespace {

// From a pennant to its marble.
constexpr float diff = 2.5f;
constexpr float kOneSidedChance = 0.7f;
// A rock nearer the middle than this has no mirror image.
constexpr float kNarrowestMirror = 1.5f;

}  // namespace

void SNW_PennantSpawner::Update() {
    if (!timer.Running(!rig_.player.hit && !Transitioning())) return;
    if (odd) {
        CreateRock();
    } else if (Chance(kOneSidedChance)) {
        CreateOneSidedGate();
    } else {
        CreateFullGate();
    }
    odd = !odd;
}

void SNW_PennantSpawner::CreateOneSidedGate() {
    const float y = Random(-6, -5);
    const float x = SNW_OnEitherSide(Random(1, 3));
    // The pennant stands on the inner side of its marble: an x of 2 gives a left pennant at 2 and
    // a marble at 4.5, and -2 a right pennant and a marble at -4.5.
    PlacePennant(x > 0 ? rig_.leftPennants : rig_.rightPennants, {x, y});
    rig_.marbleSpawner.CreateMarble(x + std::copysign(diff, x), y);
}

void SNW_PennantSpawner::CreateFullGate() {
    const Vec2 left{Random(-2, 2), -5};
    PlacePennant(rig_.leftPennants, left);
    // With the left pennant at 1, the marble is at 3.5 and the right pennant at 6.
    rig_.marbleSpawner.CreateMarble(left.x + diff, left.y);
    PlacePennant(rig_.rightPennants, {left.x + 2 * diff, left.y});
}

void SNW_PennantSpawner::PlacePennant(const Pool<SNW_PennantController>& side, Vec2 position) {
    // If nothing is placed, the last depth stays.
    if (const SNW_PennantController* pennant = side.Place(position)) depth = pennant->object().Z();
}

void SNW_PennantSpawner::CreateRock() const {
    const float x1 = Random(-3, 3);
    rig_.rockCreator.Place({x1, -5}, depth);
    if (std::abs(x1) > kNarrowestMirror) rig_.rockCreator.Place({-x1, -6}, depth);
    rig_.rockCreator.PlaceSideRocks(depth);
}

}  // namespace zomilo

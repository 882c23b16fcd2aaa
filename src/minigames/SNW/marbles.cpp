/*
 * Fills the slope from below by turns: when the timer lets Update through, it sends either a wave
 * of rocks or one or two marbles, and then flips `odd`. Rocks come first, for `odd` starts false.
 * A second component takes away the marbles that have passed the top, on a timer of its own.
 */
#include "minigames/SNW/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::up,
    .maxOut = 20,
    .shadowColor = Color::Grey(147),
    .shadowSide = RelocateShadow::Direction::up_left,
    .z = -3,
};
constexpr Range kMarbleEntry{-6, -5};
constexpr float kMarbleExit = 5;

constexpr float kRockDepth = -4;
// A rock nearer the middle than this would leave no way between itself and its mirror image.
constexpr float kNarrowestMirror = 1.1f;

}  // namespace

void SNW_MarbleSpawner::Update() {
    if (!timer.Running(!rig_.player.hit && !Transitioning())) return;
    if (odd) {
        CreateBatch();
    } else {
        CreateRock();
    }
    odd = !odd;
}

void SNW_MarbleSpawner::CreateBatch() const {
    const bool single = Chance(0.5f);
    const Vec2 first{Random(-4, -1), Random(kMarbleEntry)};
    CreateMarble(single ? SNW_OnEitherSide(first.x) : first.x, first.y);
    if (single) return;
    // The two ranges keep a pair at least 2 apart.
    const Vec2 second{Random(1, 4), Random(kMarbleEntry)};
    CreateMarble(second.x, second.y);
}

void SNW_MarbleSpawner::CreateMarble(float x, float y) const { kMarble.Place({x, y}, rig_.difficulty.scroll_speed); }

void SNW_MarbleSpawner::CreateRock() const {
    const float x1 = Random(-4, 4);
    // An x1 of 3 is mirrored to -3, but 0.5 gets a partner 3.3 to 5 out on a random side. The
    // partner starts a unit lower, so it arrives later.
    const float x2 = std::abs(x1) > kNarrowestMirror ? -x1 : SNW_OnEitherSide(Random(3.3f, 5));
    rig_.rockCreator.Place({x1, -5}, kRockDepth);
    rig_.rockCreator.Place({x2, -6}, kRockDepth);
    rig_.rockCreator.PlaceSideRocks(kRockDepth);
}

void SNW_SpecialMarblesController::Update() {
    if (!timer.Counting()) return;
    for (MarbleController* marble : MarblesInPlay()) {
        if (marble->object().Y() > kMarbleExit) marble->Disable();
    }
}

}  // namespace zomilo

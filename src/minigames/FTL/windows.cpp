/*
 * Sends a column of four windows each time the timer comes due, but not while the player is hit or
 * a transition is on. CreateBatch draws two burning rows, fills the others with plain windows and
 * puts marbles in front of some of those.
 */
#include "minigames/FTL/windows.h"

namespace zomilo {
namespace {

constexpr float kEntry = 5;
constexpr int kRows = 4;
constexpr float kLowestRow = -2;
constexpr float kRowHeight = 1.5f;
// Has a marble for certain, if it does not burn, until there has been one.
constexpr int kFirstMarbleRow = 1;

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::left,
    .shadowColor = Color::Grey(19),
    .shadowSide = RelocateShadow::Direction::up_left,
};

}  // namespace

void FTL_WindowSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
}

void FTL_WindowSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void FTL_WindowSpawner::CreateBatch() {
    const int fire1 = RandomInt(0, kRows);
    int fire2 = RandomInt(0, kRows);
    // A clash moves on to the next row, from 3 round to 0, so exactly two rows burn.
    if (fire2 == fire1) fire2 = (fire2 + 1) % kRows;
    // The exchange stands first so that it clears the flag whatever Chance would say. The lowest
    // row is at -1 when raised and at -2 otherwise.
    const float diff = std::exchange(firstBatch, false) || Chance(0.5f) ? 1 : 0;

    for (int row = 0; row < kRows; ++row) {
        const Vec2 pos{kEntry, diff + kLowestRow + float(row) * kRowHeight};
        if (row == fire1 || row == fire2) {
            rig_.fireWindows.Place(pos);
        } else {
            rig_.windows.Place(pos);
            if (Chance(0.5f) || (row == kFirstMarbleRow && !firstMarble)) CreateMarble(pos);
        }
    }
}

void FTL_WindowSpawner::CreateMarble(Vec2 pos) {
    firstMarble = true;
    kMarble.Place(pos, rig_.difficulty.speed);
}

}  // namespace zomilo

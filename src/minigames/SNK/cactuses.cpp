/*
 * Fills the strip above the field with cactuses, marbles and gaps. Update calls CreateBatch on a
 * timer, and each batch passes three positions to CallItemCreation, which picks an item from one
 * random draw and from counters of recent items. The counters run on from batch to batch, so the
 * limits on streaks hold across rows as well as within one.
 */
#include "minigames/SNK/cactuses.h"

namespace zomilo {
namespace {

// Small things stand in either line of a row, big ones in the front.
constexpr float kFrontLine = 4.5f;
constexpr float kBackLine = 5.5f;
constexpr float kSpacing = 2;
constexpr float kFaceCactusLead = 0.75f;

constexpr int kMostMarblesInARow = 2;
constexpr int kMostCactusesInARow = 6;
constexpr int kMostItemsWithoutMarble = 3;

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::down,
                                  .maxOut = 5.6f,
                                  .shadowSide = RelocateShadow::Direction::up_left,
                                  .z = -5};
constexpr float kMarbleReach = 3.5f;
constexpr float kSecondMarbleChance = 0.2f;

float EitherLine() { return Chance(0.5f) ? kBackLine : kFrontLine; }

// A second marble keeps away from the edges and from the middle.
float BesideMarble(float x) {
    // 3.5 becomes 2.5, and 0.4 becomes 1.4 or -0.6; 2 stays, as the second marble stands in the
    // other line anyway.
    if (std::abs(x) > 3) return x - std::copysign(1.0f, x);
    if (std::abs(x) < 1) return Chance(0.5f) ? x + 1 : x - 1;
    return x;
}

}  // namespace

void SNK_Spawner::Start() { timer.timer = rig_.difficulty.frequency; }

void SNK_Spawner::Update() {
    timer.frequency = rig_.difficulty.frequency;
    if (timer.Stopped(!playerController->hit && !Transitioning())) CreateBatch();
}

void SNK_Spawner::CreateBatch() {
    const float left = Random(-4, -kSpacing);
    const float right = Random(kSpacing, 4);
    CallItemCreation(left);
    CallItemCreation(right);
    // Keeps kSpacing to both neighbours: -3.5 and 2.5 leave -1.5 to 0.5. The outer two are at
    // least twice kSpacing apart, so the range is never reversed.
    CallItemCreation(Random(left + kSpacing, right - kSpacing));
}

void SNK_Spawner::CallItemCreation(float x) {
    // The chances are upper bounds on one scale, not separate shares: with bounds of 0.2, 0.4 and
    // 0.8, say, a draw of 0.3 means a big cactus and 0.9 a gap.
    const float drawn = Random(0, 1);
    const SNK_Tuning::Chances& chances = rig_.difficulty.spawnChances;
    const bool marbleAllowed = comboMarble < kMostMarblesInARow;
    const bool cactusAllowed = comboCactus < kMostCactusesInARow;
    // When marbles have reached their limit no gap is wanted either, so a cactus comes next and
    // ends the streak.
    const bool gapWanted = drawn > chances.cactus && marbleAllowed && comboNothing < rig_.difficulty.comboNothingMax;

    if ((drawn <= chances.marble || comboNoMarble >= kMostItemsWithoutMarble) && marbleAllowed) {
        comboNothing = comboNoMarble = comboCactus = 0;
        ++comboMarble;
        CreateMarble(std::clamp(x, -kMarbleReach, kMarbleReach));
    } else if (drawn <= chances.bigCactus && cactusAllowed) {
        CountCactus();
        rig_.bigCactuses.Place({x, kFrontLine});
    } else if (gapWanted || !cactusAllowed) {
        CountGap();
    } else {
        CountCactus();
        rig_.cactuses.Place({x, EitherLine()});
    }
}

void SNK_Spawner::CountCactus() {
    comboMarble = comboNothing = 0;
    ++comboCactus;
    ++comboNoMarble;
}

// Leaves comboMarble and comboCactus alone: marble, gap, marble still counts as two marbles in a
// row.
void SNK_Spawner::CountGap() {
    ++comboNothing;
    ++comboNoMarble;
}

void SNK_Spawner::CreateMarble(float x) const {
    const float line = EitherLine();
    kMarble.Place({x, line}, rig_.difficulty.scroll);
    if (!Chance(kSecondMarbleChance)) return;
    kMarble.Place({BesideMarble(x), line == kBackLine ? kFrontLine : kBackLine}, rig_.difficulty.scroll);
}

// Goes past the counters, so it does not affect what CallItemCreation picks next.
void SNK_Spawner::CreateFaceCactus(Vec2 head) const { rig_.cactuses.Place(head + Vec2{0, kFaceCactusLead}); }

void SNK_Spawner::DoReset() {
    rig_.cactuses.DeactivateAll();
    rig_.bigCactuses.DeactivateAll();
    timer.MakeDue();
}

}  // namespace zomilo

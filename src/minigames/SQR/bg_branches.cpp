/*
 * Grows the background branches: a set spread over heights from -4 to 4 at the start, then a new
 * batch from below whenever the timer comes due. Sprout picks the sides for a trunk, and
 * ActivateBranch takes each branch from the pool it is given, one pool for the outer trunks and
 * one for the middle.
 */
#include "minigames/SQR/bg_branches.h"

namespace zomilo {
namespace {

// From a trunk to the middle of its branch.
constexpr float kReach = 1.5f;
constexpr Range kEntryHeight{-6, -5};
constexpr Range kLowEntryHeight{-7, -5};

void ActivateBranch(const Pool<Drifter>& pool, Vec2 pos, bool left) {
    const float side = left ? -1 : 1;
    // On the right the picture is mirrored, with a scale of -1. If the pool has none to give, the
    // branch is left out.
    if (const Drifter* branch = pool.Place({pos.x + side * kReach, pos.y})) branch->object().SetScaleX(-side);
}

// Gives the trunk at x a branch on both sides, or on one.
void Sprout(const Pool<Drifter>& pool, float x, Range height, Range secondHeight) {
    const Vec2 pos{x, Random(height)};
    const bool both = Chance(0.5f);
    // Of two, the first goes left for certain and the second right, at a height of its own.
    ActivateBranch(pool, pos, both || Chance(0.5f));
    if (both) ActivateBranch(pool, {x, Random(secondHeight)}, false);
}

}  // namespace

void SQR_BgBranchSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
    CreateInitialBatch();
}

void SQR_BgBranchSpawner::Update() {
    if (timer.Running()) CreateBatch();
}

void SQR_BgBranchSpawner::CreateInitialBatch() const {
    for (const float x : {-kTrunkX, kTrunkX}) {
        for (const float y : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) Sprout(rig_.branches, x, y, y);
    }
    for (const float y : {-4.0f, -2.5f, -1.0f, 0.5f, 2.0f, 3.5f}) Sprout(rig_.branches2, 0, y, y);
}

void SQR_BgBranchSpawner::CreateBatch() const {
    Sprout(rig_.branches, -kTrunkX, kEntryHeight, kLowEntryHeight);
    Sprout(rig_.branches, kTrunkX, kEntryHeight, kEntryHeight);
    Sprout(rig_.branches2, 0, kEntryHeight, kEntryHeight);
}

}  // namespace zomilo

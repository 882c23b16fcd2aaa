/*
 * Runs two timers side by side, one placing corals and one placing algae that keep clear of the
 * latest coral's column. The link between them is lastCoralArea, which CreateCoral writes and
 * CreateBatchAlgae reads. Update looks at the coral timer first, so an alga due in the same frame
 * already respects the new coral.
 */
#include "minigames/CRA/spawner.h"

namespace zomilo {
namespace {

constexpr float kCoralReach = 1;
constexpr Range kNoArea{-10};

}  // namespace

void CRA_ObjectSpawner::Start() {
    SetDifficultyParas();
    DoReset();
}

void CRA_ObjectSpawner::SetDifficultyParas() {
    timer.frequency = rig_.difficulty.frequency;
    coralTimer.frequency = rig_.difficulty.coralFrequency;
}

void CRA_ObjectSpawner::DoReset() {
    timer.MakeDue();
    coralTimer.timer = 0;
}

void CRA_ObjectSpawner::Update() {
    if (coralTimer.Counting(!Transitioning())) CreateCoral();
    if (timer.Counting(!Transitioning())) CreateBatchAlgae();
}

void CRA_ObjectSpawner::CreateCoral() {
    if (rig_.player.hit) return;
    const Vec2 pos{Random(-2, 2), Random(-7, -5.5f)};
    lastCoralArea = rig_.corals.Place(pos) ? Range{pos.x - kCoralReach, pos.x + kCoralReach} : kNoArea;
}

void CRA_ObjectSpawner::CreateBatchAlgae() {
    // After a left one close to the middle, the right one keeps as far from it.
    const float x = odd ? Random(-4, 0) : Random(lastLeftX_ > -1 ? -lastLeftX_ : 0, 4);
    if (odd) lastLeftX_ = x;
    odd = !odd;

    const float y = Random(-5, -4.5f);
    // The side has been switched by now, so a blocked alga still uses up its turn. A coral at x =
    // 1 blocks 0 to 2, and an alga drawn at 1.5 is dropped, not moved.
    if (x >= lastCoralArea.from && x <= lastCoralArea.to) return;
    if (CRA_AlgaeController* alga = rig_.algae.Place({x, y})) alga->Initialize();
}

}  // namespace zomilo

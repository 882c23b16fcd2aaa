/*
 * Moves clouds left at roughly a third of the balloons' speed, beginning with a sky already filled
 * and then adding one or two a batch.
 */
#include "minigames/PPR/clouds.h"

#include "minigames/PPR/spacing.h"

namespace zomilo {
namespace {

constexpr Range kHeights{-4, 4};
constexpr float kExit = -6;

}  // namespace

void PPR_CloudController::Update() {
    // The modifier divides, so a larger one is slower: at a balloon speed of 3, 0.75 gives 1.33
    // units a second and 1.25 gives 0.8.
    object().Move({-difficulty_.balloon_speed / 3 / speedModifier * Time::Delta(), 0});
    if (object().X() < kExit) object().SetActive(false);
}

void PPR_CloudSpawner::Start() {
    SetDifficultyParas();
    CreateInitialBatch();
}

void PPR_CloudSpawner::SetDifficultyParas() {
    timer.frequency = rig_.difficulty.balloon_frequency;
    timer.MakeDue();
}

void PPR_CloudSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateBatch();
}

void PPR_CloudSpawner::CreateInitialBatch() const {
    // Two in each third take six of the pooled eight, which leaves two for the batch that is due
    // at once.
    for (const Range third : {Range{-5, -2}, Range{-1, 2}, Range{3, 6}}) {
        rig_.clouds.Place({Random(third), Random(kHeights)});
        rig_.clouds.Place({Random(third), Random(kHeights)});
    }
}

void PPR_CloudSpawner::CreateBatch() const {
    const Vec2 first{Random(6, 8), Random(kHeights)};
    rig_.clouds.Place(first);
    if (!Chance(0.5f)) return;
    const float y = PPR_HeightApartFrom(first.y, Random(kHeights));
    rig_.clouds.Place({Random(5, 7), y});
}

}  // namespace zomilo

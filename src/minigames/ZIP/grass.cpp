/*
 * Fills the field with tufts at the start, then places one more above it whenever the timer fires,
 * unless the player is hit or a curtain runs.
 */
#include "minigames/ZIP/grass.h"

namespace zomilo {
namespace {

constexpr Range kWidth{-4, 4};
constexpr float kEntryHeight = 5;

constexpr int kInitialTufts = 30;
constexpr float kLowestTuft = -4;
// The first tufts reach from -4 to -4 + 29 * 0.3 = 4.7, just short of the entry height of 5.
constexpr float kInitialSpacing = 0.3f;

}  // namespace

void ZIP_GrassSpawner::Start() {
    timer.MakeDue();
    CreateInitialBatch();
}

void ZIP_GrassSpawner::Update() {
    if (timer.Running(!player_.hit && !Transitioning())) CreateBatch();
}

void ZIP_GrassSpawner::CreateInitialBatch() {
    for (int i = 0; i < kInitialTufts; ++i) tufts.Place({Random(kWidth), kLowestTuft + float(i) * kInitialSpacing});
}

void ZIP_GrassSpawner::CreateBatch() { tufts.Place({Random(kWidth), kEntryHeight}); }

}  // namespace zomilo

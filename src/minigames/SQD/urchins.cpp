#include "minigames/SQD/urchins.h"

namespace zomilo {
namespace {

// Beyond the right edge, so that they come in one by one.
constexpr Range kEntry{4.5f, 7.5f};

}  // namespace

void SQD_UrchinSpawner::Start() {
    SetDifficultyParas();
    timer.MakeDue();
}

void SQD_UrchinSpawner::Update() {
    if (timer.Counting(!Transitioning())) CreateBatch();
}

void SQD_UrchinSpawner::CreateBatch() {
    if (Chance(difficulty_.double_urchin_chance)) {
        // One in each half of the field.
        urchins.Place({Random(kEntry), Random(0.5f, 3.5f)});
        urchins.Place({Random(kEntry), Random(-3.5f, -0.5f)});
    } else {
        urchins.Place({Random(kEntry), Random(-3.5f, 3.5f)});
    }
}

}  // namespace zomilo

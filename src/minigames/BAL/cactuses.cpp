#include "minigames/BAL/cactuses.h"

namespace zomilo {
namespace {

constexpr Range kEntry{-7, -5};
constexpr Range kPlainHeight{-3.5f, -1.5f};
// High enough for the arms to clear the ground.
constexpr Range kBranchedHeight{-2.5f, -1.5f};

}  // namespace

void BAL_CactusSpawner::Start() {
    SetDifficultyParas();
    timer.timer = timer.frequency / 2;
}

// A turn that comes while the player is hit is lost.
void BAL_CactusSpawner::Update() {
    if (timer.Resting(!Transitioning()) && !rig_.player.hit) SpawnCactus();
}

void BAL_CactusSpawner::SpawnCactus() const {
    if (rig_.difficulty.branched && Chance(0.5f)) {
        rig_.cactusesBranched.Place({Random(kEntry), Random(kBranchedHeight)});
    } else {
        rig_.cactuses.Place({Random(kEntry), Random(kPlainHeight)});
    }
}

}  // namespace zomilo

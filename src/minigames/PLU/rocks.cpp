#include "minigames/PLU/rocks.h"

namespace zomilo {
namespace {

constexpr Range kEntryHeight{-8, -5.5f};
// A rock beyond kNearSide is pushed against that side, so that no gap is left beside it.
constexpr float kNearSide = 2.8f;
constexpr float kSide = 4;
// Between the two rocks of a batch.
constexpr float kLeastDistance = 3;

}  // namespace

void PLU_RockSpawner::Update() {
    if (timer.Running(!Transitioning() && !rig_.playerController.hit)) CreateBatch();
}

void PLU_RockSpawner::CreateBatch() const {
    const int count = RandomInt(1, rig_.difficulty.rock_max + 1);
    const float x = Random(-3.5f, 3.5f);
    CreateRock(x);
    if (count > 1) CreateRock(x <= 1 ? Random(x + kLeastDistance, kSide) : Random(-kSide, x - kLeastDistance));
}

void PLU_RockSpawner::CreateRock(float x) const {
    const Vec2 place{SnapToEdge(x, kNearSide, kSide), Random(kEntryHeight)};
    if (Body* rock = rig_.rocks.Place(place)) rock->velocity = {0, rig_.difficulty.rock_speed};
}

}  // namespace zomilo

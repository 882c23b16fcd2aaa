/*
 * Hands out pooled rocks and settles which of two close things is drawn in front. Place switches a
 * rock on, which runs OnEnable, so the sorting happens at that moment and not while the rock
 * moves.
 */
#include "minigames/SNW/rocks.h"

namespace zomilo {
namespace {

// Rocks that are nearer than this may overlap.
constexpr float kNeighbourhood = 1.5f;
constexpr float kDepthStep = 0.1f;
constexpr int kSideRocks = 7;

}  // namespace

void SNW_PennantController::OnEnable() {
    for (const Collider* collider : OverlapCircle(object().Position(), kNeighbourhood)) {
        const Object& other = collider->object();
        // Pennants are passed over, for they aren't tagged as enemies. The first rock found
        // decides.
        if (&other == &object() || other.tag != Tag::enemy) continue;
        if (other.Y() >= object().Y()) object().SetZ(object().Z() - kDepthStep);
        return;
    }
}

void SNW_RockCreator::Place(Vec2 position, float z) const {
    if (SNW_PennantController* rock = GetRock()) {
        // Position and depth are set before the rock is switched on because OnEnable reads both.
        rock->object().SetPosition(position, z);
        rock->object().SetActive(true);
    }
}

void SNW_RockCreator::PlaceSideRocks(float z) const {
    for (int i = 0; i < kSideRocks; ++i) Place({SNW_OnEitherSide(Random(5, 20)), Random(-8, -5)}, z);
}

void SNW_RockCreator::MoveSideways(float distance) const {
    for (SNW_PennantController* rock : rocks) {
        if (rock->object().Active()) rock->object().Move({distance, 0});
    }
}

}  // namespace zomilo

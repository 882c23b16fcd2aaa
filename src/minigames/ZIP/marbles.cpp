/*
 * Each time the timer fires, a point wanders on by half a unit to a unit, and a marble drops at it
 * or at its mirror image, half the time with a second one.
 */
#include "minigames/ZIP/marbles.h"

namespace zomilo {
namespace {

constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::down,
    .maxOut = 7,
    .shadowColor = Color::Grey(73),
    .shadowSide = RelocateShadow::Direction::up_right,
    .z = 3,
};
constexpr Range kEntryHeight{4.5f, 6.9f};

// Units from the middle beyond which the point may turn back, and must.
constexpr float kEarliestTurn = 1;
constexpr float kLatestTurn = 3;

}  // namespace

void ZIP_MarbleSpawner::Start() {
    SetDifficultyParas();
    marbleTimer.MakeDue();
}

void ZIP_MarbleSpawner::Update() {
    if (!marbleTimer.Stopped(!Transitioning())) return;
    Wander();
    const float x = Chance(0.5f) ? -lastX : lastX;
    CreateMarble(x);
    // The second marble lies towards the middle or past it: for x = 2, between 1 and -1.5.
    if (Chance(0.5f) && x != 0) CreateMarble(x - std::copysign(Random(1, 3.5f), x));
}

void ZIP_MarbleSpawner::Wander() {
    const float side = spawningLeft ? -1 : 1;
    lastX += side * Random(0.5f, 1);
    const float out = side * lastX;
    // Beyond 3 the turn is certain, so lastX stays within 4 of the middle. Only the side it is
    // heading for counts, so a point on its way back is not turned again.
    if (out > kLatestTurn || (out > kEarliestTurn && Chance(0.2f))) spawningLeft = !spawningLeft;
}

void ZIP_MarbleSpawner::CreateMarble(float x) const {
    const Vec2 pos{x, Random(kEntryHeight)};
    kMarble.Place(pos, DrawSpeed());
}

}  // namespace zomilo

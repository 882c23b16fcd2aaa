/*
 * Fills the field in turns set by a timer, which runs while the car is unhit and no transition is
 * on. Balls and pennants alternate, both from fixed pools. SpawnBall remembers where its ball came
 * in, and with one or two pennants allowed the next ones are placed with regard to it.
 */
#include "minigames/CBL/spawner.h"

namespace zomilo {
namespace {

constexpr float kBallEntry = 4.5f;
constexpr float kPennantEntry = 5;
// A pennant that has stepped aside to beyond kOuterLane goes all the way to the touchline.
constexpr float kOuterLane = 2;
constexpr float kTouchline = 3.3f;

}  // namespace

void CBL_FieldObjectsSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) SpawnObject();
}

void CBL_FieldObjectsSpawner::SpawnObject() {
    // With no ball free the turn goes to pennants, and since odd is then false the next turn tries
    // a ball again. SpawnBall relies on this check, as it uses what Place returns without testing
    // it.
    odd = !odd && rig_.balls.FirstFree();
    if (odd) {
        SpawnBall();
    } else {
        SpawnPennants();
    }
}

void CBL_FieldObjectsSpawner::SpawnBall() {
    lastBallPos = {Random(-3, 3), kBallEntry};
    rig_.balls.Place(lastBallPos)->Enable();
    if (rig_.difficulty.maxPennants <= 1) return;
    // A ball at 2 gets one pennant at -2. For a ball within 1 of the middle that would be too
    // close, so it gets one on each side, at least 1 away.
    if (std::abs(lastBallPos.x) > 1) {
        PlacePennants({-lastBallPos.x}, kBallEntry);
    } else {
        PlacePennants({Random(-3, -2), Random(2, 3)}, kBallEntry);
    }
}

void CBL_FieldObjectsSpawner::SpawnPennants() const {
    const auto offTheWay = [this](Range xs) { return EnsurePennantIsNotOnBallsWay(Random(xs), lastBallPos.x); };
    switch (rig_.difficulty.maxPennants) {
        case 1: return PlacePennants({offTheWay({-2.5f, 2.5f})}, kPennantEntry);
        case 2: return PlacePennants({offTheWay({-2.5f, -1}), offTheWay({1, 2.5f})}, kPennantEntry);
        case 3: return SpawnPattern();
    }
}

void CBL_FieldObjectsSpawner::SpawnPattern() const {
    static constexpr std::array<std::array<Range, 3>, 7> kPatterns{{
        {-2.2f, 2.2f, 0.0f},
        {-3.0f, 3.0f, Range{-1, 1}},
        {-2.2f, 2.2f, -1.1f},
        {-2.2f, 2.2f, 1.1f},
        {-2.2f, -0.1f, -1.1f},
        {2.2f, 0.1f, 1.1f},
        {-1.1f, 1.1f, 0.0f},
    }};
    // Places are fixed except the last of the second row, drawn from -1 to 1; the last ball's
    // place plays no part.
    const auto& [first, second, third] = RandomOf(kPatterns);
    PlacePennants({Random(first), Random(second), Random(third)}, kPennantEntry);
}

void CBL_FieldObjectsSpawner::PlacePennants(std::initializer_list<float> xs, float y) const {
    for (const float x : xs) {
        if (!rig_.pennants.Place({x, y})) return LogError("ERROR: GetPennant returned null on CBL_BallSpawner.");
    }
}

float CBL_FieldObjectsSpawner::EnsurePennantIsNotOnBallsWay(float x, float ballX) {
    if (x >= ballX - 1 && x <= ballX + 1) x += x >= 1 ? 1.0f : -1.0f;
    return SnapToEdge(x, kOuterLane, kTouchline);
}

}  // namespace zomilo

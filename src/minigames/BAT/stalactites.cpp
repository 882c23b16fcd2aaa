/*
 * Fills the cave and keeps it filled from the right. Two timers run side by side: one sends
 * marbles and obstacles by turns, the other, at half its interval, sends far stalactites and the
 * small ones along the edges. Obstacles and small ones share one pool, and when it has none free a
 * piece is simply left out.
 */
#include "minigames/BAT/stalactites.h"

namespace zomilo {
namespace {

// Seconds from a change of level, or the start, to the next turn.
constexpr float kFirstDelay = 0.5f;
constexpr float kEntry = 5;
// Of a turn of stalactites, near or far: one alone, not a pair.
constexpr float kSingleChance = 0.7f;
// Between the middles of a pair of obstacles, at least.
constexpr float kPairDistance = 6.75f;
constexpr Range kBgHeight{1, 4};
constexpr Range kMiniHeight{5.5f, 6};

constexpr MarbleConstants kMarble{.direction = MarbleController::Direction::left,
                                  .maxOut = 7,
                                  .shadowColor = kBlack,
                                  .shadowSide = RelocateShadow::Direction::down_left};
constexpr Range kMarbleEntry{4.5f, 5.5f};
constexpr float kSecondMarbleChance = 0.33f;

// Stalactites are drawn hanging, at half their width.
constexpr Vec2 kHanging{2, 1};
constexpr Vec2 kStanding{2, -1};

void Place(const Pool<Object>& pool, Vec2 position, Vec2 scale) {
    if (Object* stalactite = pool.Place(position)) stalactite->SetScale(scale);
}

// Hanging at that height, or standing at its mirror image.
void PlaceEitherWay(const Pool<Object>& pool, float x, Range height) {
    const float y = Random(height);
    const bool flipped = Chance(0.5f);
    // Height and scale change sign together, so the tip points to the middle of the cave either
    // way.
    Place(pool, {x, flipped ? -y : y}, flipped ? kStanding : kHanging);
}

}  // namespace

void BAT_StalactitesSpawner::Start() {
    SpawnInitialScenery();
    SetDifficultyParas();
}

void BAT_StalactitesSpawner::SetDifficultyParas() {
    const float frequency = rig_.difficulty.frequency;
    // The timer counts up to its frequency: at 1.25 it starts from 0.75, which leaves 0.5 s.
    timer = {.frequency = frequency, .timer = frequency - kFirstDelay};
    timerBg.frequency = frequency / 2;
}

void BAT_StalactitesSpawner::SpawnInitialScenery() const {
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f}) PlaceEitherWay(rig_.BgStalactites, x, kBgHeight);
    for (const Range xs : {Range{-4, -3}, Range{-2, -1}, Range{1, 2}, Range{3, 4}}) SpawnMiniStalactites(xs);
}

void BAT_StalactitesSpawner::Update() {
    if (timer.Running(!Transitioning())) {
        if (odd) {
            SpawnMarble();
        } else {
            SpawnStalactite();
        }
        odd = !odd;
    }
    if (timerBg.Running()) {
        SpawnBgStalactite();
        SpawnMiniStalactites({5, 6});
    }
}

void BAT_StalactitesSpawner::SpawnMarble() const {
    const Vec2 first{Random(kMarbleEntry), Random(-2, 2)};
    kMarble.Place(first, rig_.difficulty.speed);
    // The second marble mirrors the first in height, so one at 1.5 gets a partner 3 away. Closer
    // to the middle than 1, the two would crowd each other.
    if (Chance(kSecondMarbleChance) && std::abs(first.y) > 1) {
        kMarble.Place({Random(kMarbleEntry), -first.y}, rig_.difficulty.speed);
    }
}

void BAT_StalactitesSpawner::SpawnStalactite() {
    if (!rig_.stalactites.FirstFree()) return;
    const BAT_Tuning& tuning = rig_.difficulty;
    if (Chance(kSingleChance)) {
        firstStalactite = false;
        PlaceEitherWay(rig_.stalactites, kEntry, {tuning.minHeight, tuning.maxHeight});
    } else if (!firstStalactite) {
        const float y = Random(1.5f, 5);
        Place(rig_.stalactites, {kEntry, y}, kHanging);
        // The tips are 1.9 from the middles, so the least distance leaves a gap of 6.75 - 3.8 =
        // 2.95 for the bat. With a minHeight of 3.5 the gap can be up to 1.75 wider.
        Place(rig_.stalactites, {kEntry, y - Random(kPairDistance, kPairDistance + tuning.minHeight / 2)}, kStanding);
    }
}

void BAT_StalactitesSpawner::SpawnBgStalactite() const {
    if (Chance(kSingleChance)) return PlaceEitherWay(rig_.BgStalactites, kEntry, kBgHeight);
    const float y = Random(3, 4);
    Place(rig_.BgStalactites, {kEntry, y}, kHanging);
    Place(rig_.BgStalactites, {kEntry, -y}, kStanding);
}

void BAT_StalactitesSpawner::SpawnMiniStalactites(Range xs) const {
    // With the tip 1.9 from the middle, these reach in to between 3.6 and 4.1, so they show at
    // most a little inside the ceiling at 4.05.
    Place(rig_.stalactites, {Random(xs), Random(kMiniHeight)}, kHanging);
    Place(rig_.stalactites, {Random(xs), -Random(kMiniHeight)}, kStanding);
}

}  // namespace zomilo

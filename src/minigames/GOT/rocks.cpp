/*
 * Drops rocks from the top at a steady interval and lays out those that are there at the start.
 * Start and the scene's reset call CreateInitialRocks, and Update adds single rocks as the timer
 * comes due. Both ways draw columns through DrawColumn, with lastX1 and lastX2 carrying the latest
 * columns from one draw to the next.
 */
#include "minigames/GOT/rocks.h"

namespace zomilo {
namespace {

constexpr std::array horizontalPositions{-3.25f, -1.625f, 0.0f, 1.625f, 3.5f};
constexpr int kColumns = int(horizontalPositions.size());
constexpr int kMiddleColumn = 2;

constexpr float kEntry = 5;
constexpr float kExit = -8;
// Under the goat's start.
constexpr Vec2 kFirstLanding{0, -3.5f};

constexpr int kMostBatchesWithoutMarble = 4;
constexpr MarbleConstants kMarble{
    .direction = MarbleController::Direction::down,
    .maxOut = 6,
    .shadowColor = Color::Grey(62),
    .shadowSide = RelocateShadow::Direction::up_left,
    .z = -3,
};

float XOf(int column) { return horizontalPositions[size_t(column)]; }

}  // namespace

void GOT_RockController::Update() {
    // From 5 to -8 takes 13 / 2.5 = 5.2 seconds at the first level, so with a rock every half
    // second and none jumped on, about eleven of the twelve pooled are out at once.
    if (object().Y() < kExit) object().SetActive(false);
    object().Move({0, -difficulty_.speed * Time::Delta()});
}

void CrumbleAllRocks(const Pool<GOT_RockController>& rocks) {
    for (GOT_RockController* rock : rocks) {
        if (rock->object().Active()) rock->Crumble();
    }
}

void GOT_RockSpawner::SetDifficultyParas() {
    timer.frequency = rig_.difficulty.rock_frequency;
    timer.MakeDue();
}

void GOT_RockSpawner::Start() {
    SetDifficultyParas();
    CreateInitialRocks();
}

void GOT_RockSpawner::Update() {
    if (timer.Running(!rig_.player.hit && !Transitioning())) CreateRockBatch();
}

int GOT_RockSpawner::DrawColumn(std::initializer_list<int> barred) const {
    int column = RandomInt(0, kColumns);
    // Ends only while one of the five columns is free: the callers bar two at most, besides lastX1
    // and lastX2. Barred values outside 0 to 4 match no column and do no harm.
    while (column == lastX1 || column == lastX2 || std::ranges::count(barred, column) > 0) {
        column = (column + 1) % kColumns;
    }
    return column;
}

void GOT_RockSpawner::CreateRockBatch() {
    // The two outer columns never follow each other.
    const int column = DrawColumn({lastX1 - (kColumns - 1), lastX1 + (kColumns - 1)});
    rig_.rocks.Place({XOf(column), kEntry});
    lastX2 = std::exchange(lastX1, column);

    // After four rocks in a row without a marble, the fifth has one for certain.
    if (Chance(rig_.difficulty.marble_chance) || noMarbleCombo >= kMostBatchesWithoutMarble) {
        noMarbleCombo = 0;
        CreateMarble({XOf(column), kEntry + 1});
    } else {
        ++noMarbleCombo;
    }
}

void GOT_RockSpawner::CreateMarble(Vec2 pos) const { kMarble.Place(pos, rig_.difficulty.speed); }

void GOT_RockSpawner::CreateInitialRocks() {
    noMarbleCombo = 0;
    rig_.rocks.Place(kFirstLanding);
    const float row = rig_.difficulty.initialRowHeight;
    for (const float x : {-2.0f, 0.0f, 2.0f}) rig_.rocks.Place({x, row});
    lastX1 = kMiddleColumn;

    if (rig_.difficulty.initialBatches == 1) CreateInitialRockBatch(row + 3);
    // With the row at -1 the first pair lies between 0.5 and 1.5, and the second is centred 2.5
    // above the first pair's second rock. The second pair gets the two columns that the first left
    // free beside the middle.
    if (rig_.difficulty.initialBatches == 2) CreateInitialRockBatch(CreateInitialRockBatch(row + 2) + 2.5f);
}

float GOT_RockSpawner::CreateInitialRockBatch(float height) {
    const Range heights{height - 0.5f, height + 0.5f};
    const int index1 = DrawColumn({kMiddleColumn});
    rig_.rocks.Place({XOf(index1), Random(heights)});
    const float secondHeight = Random(heights);
    const int index2 = DrawColumn({kMiddleColumn, index1});
    rig_.rocks.Place({XOf(index2), secondHeight});
    lastX1 = index1;
    lastX2 = index2;
    return secondHeight;
}

}  // namespace zomilo

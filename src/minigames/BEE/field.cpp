#include "minigames/BEE/field.h"

namespace zomilo {
namespace {

constexpr float kCellWidth = 1.375f;
constexpr float kRowHeight = 1.0625f;
// Cells. The two kinds of row take turns.
constexpr int kShortRow = 6;
constexpr int kLongRow = 7;
// The next row is laid when the newest has come down to here.
constexpr float kNextRowHeight = 4.5f;

// The first field: where its two kinds of row begin, and the height below which it has no plants.
constexpr float kFirstShortRow = -2.25f;
constexpr float kFirstLongRow = -3.3125f;
constexpr float kSafeHeight = 3;

// No marble lies on a cell that is half outside the field.
constexpr float kMarbleReach = 4;
// Flowers between two marbles: at least, and after which one is due.
constexpr int kLeastMarbleGap = 2;
constexpr int kMarbleDueGap = 15;

constexpr float CellX(int cell, int cells) { return (float(cell) - float(cells - 1) / 2) * kCellWidth; }

}  // namespace

void BEE_Spawner::DoReset() {
    rig_.flowers.DeactivateAll();
    rig_.bgFlowers.DeactivateAll();
    rig_.plants.DeactivateAll();
    CreateInitialBatch();
}

void BEE_Spawner::CreateInitialBatch() {
    CreateInitialRows(kFirstShortRow, 5, kShortRow);
    CreateInitialRows(kFirstLongRow, 6, kLongRow);
    for (float y = kFirstShortRow; y < 5; y += 2 * kRowHeight) CreateBgFlowers(y);
}

void BEE_Spawner::CreateInitialRows(float lowest, float below, int cells) {
    for (float y = lowest; y < below; y += 2 * kRowHeight) {
        for (int cell = 0; cell < cells; ++cell) {
            const bool plant = y >= kSafeHeight && Chance(rig_.difficulty.plantChance) && plantCombo <= 0;
            FillCell({CellX(cell, cells), y}, plant);
        }
    }
}

// After all has moved, so that the new row keeps its distance.
void BEE_Spawner::LateUpdate() {
    if (!Transitioning() && lastObj->Y() < kNextRowHeight) CreateBatch();
}

void BEE_Spawner::CreateBatch() {
    const BEE_Difficulty& difficulty = rig_.difficulty;
    const float y = lastObj->Y() + kRowHeight;
    const int cells = lastObj->X() == CellX(kLongRow - 1, kLongRow) ? kShortRow : kLongRow;
    for (int cell = 0; cell < cells; ++cell) {
        const Vec2 pos{CellX(cell, cells), y};
        const bool plant =
            (Chance(difficulty.plantChance) || flowerCombo > difficulty.flowerComboMax) && plantCombo <= 0;
        if (!plant) OfferMarble(pos);
        FillCell(pos, plant);
    }
    CreateBgFlowers(y);
}

void BEE_Spawner::OfferMarble(Vec2 pos) {
    const bool lucky = Chance(rig_.difficulty.marbleChance) && noMarbleCombo >= kLeastMarbleGap;
    if (std::abs(pos.x) >= kMarbleReach || !(lucky || noMarbleCombo >= kMarbleDueGap)) {
        ++noMarbleCombo;
        return;
    }
    noMarbleCombo = 0;
    const MarbleConstants marble{
        .direction = MarbleController::Direction::down, .maxOut = 6, .shadowColor = rig_.shadowColor, .z = z - 2};
    marble.Place(pos, rig_.difficulty.speed);
}

// When the plants have run out, a flower stands in.
void BEE_Spawner::FillCell(Vec2 pos, bool plant) {
    flowerCombo = plant ? 0 : flowerCombo + 1;
    plantCombo = plant ? plantCombo + 1 : 0;
    const Component* placed = plant ? rig_.plants.Place(pos) : nullptr;
    if (!placed) placed = rig_.flowers.Place(pos);
    if (placed) lastObj = &placed->object();
}

void BEE_Spawner::CreateBgFlowers(float y) const {
    for (int cell = 0; cell < kLongRow; cell += 2) {
        if (Chance(0.5f)) rig_.bgFlowers.Place({CellX(cell, kLongRow), y});
    }
}

}  // namespace zomilo

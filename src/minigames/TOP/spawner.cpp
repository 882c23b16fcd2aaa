/*
 * Builds a checkered floor that moves to the right: once the newest column has passed the left
 * end, another is laid beside it. A laid column sets off a round of the generator, which may put a
 * ball over that column, and a stack and a marble one column further left. The counters carry the
 * outcome of one round into the next. Positions and colours are taken from lastFloorBlock, so
 * CreateInitialFloor has to run before ManageFloorCreation.
 */
#include "minigames/TOP/spawner.h"

#include "minigames/TOP/marbles.h"

namespace zomilo {
namespace {

// The heights of the floor's rows, downwards, and of a stack's, upwards.
constexpr std::array kFloorRows{-2.875f, -3.625f, -4.375f};
constexpr std::array positionsY{-2.125f, -1.375f, -0.625f, 0.125f};
// The first floor reaches from here to its opposite, and a column that has passed the left end gets a neighbour.
constexpr float kFloorEnd = 4.5f;
constexpr float kColumnCooldown = 0.2f;

constexpr float kBallAboveStack = 1;
constexpr float kBallOnFloor = -1.95f;
constexpr int kMostColumnsWithoutBall = 2;
constexpr int kMostColumnsWithoutMarble = 3;
constexpr int kMostRepeats = 2;

constexpr MarbleConstants kMarble = TOP_Marble(9, -4.1f);

}  // namespace

// The loop goes over rig_ because def has been moved from. The callbacks hold this, so the spawner
// must stay where it was built.
TOP_Spawner::TOP_Spawner(Def def) : rig_(std::move(def)) {
    // The next column makes up for a lost ball.
    for (TOP_BallController* ball : rig_.balls) ball->onLost = [this] { count_.noBallCombo = kMostColumnsWithoutBall; };
}

SpriteRenderer* TOP_Spawner::PlaceBlock(Vec2 position, Color color) const {
    SpriteRenderer* block = rig_.blocks.Place(position);
    if (block) block->color = color;
    return block;
}

void TOP_Spawner::CreateInitialFloor() {
    Color color = rig_.color1;
    for (const float y : kFloorRows) {
        // Both numbers are exact in binary, so x runs 4.5, 2.25, 0, -2.25, -4.5 and rounding
        // cannot drop the last column. Five is odd, so the next row starts with the other colour.
        for (float x = kFloorEnd; x >= -kFloorEnd; x -= kBlockSize.x) {
            lastFloorBlock = PlaceBlock({x, y}, color);
            color = Other(color);
        }
    }
    SpawnBrick();
}

void TOP_Spawner::ManageFloorCreation() {
    if (lastFloorBlock->object().X() > -kFloorEnd && count_.floorCooldown > kColumnCooldown) {
        count_.floorCooldown = 0;
        if (!LayColumn()) return;
        SpawnBrick();
    }
    count_.floorCooldown += Time::Delta();
}

// False if the blocks ran out.
bool TOP_Spawner::LayColumn() {
    // Read once, because the loop moves lastFloorBlock, and NextColumnX with it, on to the new
    // column.
    const float x = NextColumnX();
    Color color = lastFloorBlock->color;
    for (const float y : kFloorRows) {
        color = Other(color);
        SpriteRenderer* block = PlaceBlock({x, y}, color);
        if (!block) return false;
        if (y != kFloorRows.front()) lastFloorBlock = block;
    }
    return true;
}

void TOP_Spawner::SpawnBrick() {
    // The ball comes first, while the counters still describe the previous round, whose stack or
    // gap belongs to the column just laid.
    ManageSpawnBall();
    const std::optional<int> index = ChooseStack();
    if (index) {
        count_.noBrick = count_.noBrickCombo = 0;
        count_.sameBrickCombo = *index == count_.lastObstacleYindex ? count_.sameBrickCombo + 1 : 0;
        SpawnBricks(*index);
    } else {
        ++count_.noBrick;
        ++count_.noBrickCombo;
        count_.lastObstacleYindex = 0;
    }
    ManageSpawnMarble(index.value_or(0));
}

// The top row of the next stack, or none. Stacks climb like stairs; gaps are two or three columns wide.
std::optional<int> TOP_Spawner::ChooseStack() const {
    const float drawn = Random(0, 1);
    if (count_.noBrick >= 1) {
        const bool gapGoesOn = count_.noBrick == 1 || (drawn < 0.5f && count_.noBrickCombo <= 2);
        return gapGoesOn ? std::nullopt : std::optional(0);
    }
    // A draw below 0.4 climbs, one from 0.4 to 0.6 repeats the height, and a higher one opens a
    // gap. Enough repeats force a climb whatever the draw.
    const bool climbs = drawn < 0.4f || count_.sameBrickCombo >= kMostRepeats;
    const int index = count_.lastObstacleYindex + int(climbs);
    // From the highest stack, index 3, a climb gives 4, which is past the end of positionsY, so a
    // gap follows.
    if ((!climbs && drawn >= 0.6f) || index >= std::ssize(positionsY)) return std::nullopt;
    return index;
}

// It stands where the next column of the floor will be laid.
void TOP_Spawner::SpawnBricks(int index) {
    // The floor block that will come under the stack gets the other colour, so the checkerboard
    // runs on upwards.
    Color color = lastFloorBlock->color;
    for (size_t row = 0; row <= size_t(index); ++row) {
        if (!PlaceBlock({NextColumnX(), positionsY[row]}, color)) return;
        color = Other(color);
    }
    count_.lastObstacleYindex = index;
}

void TOP_Spawner::ManageSpawnBall() {
    if (rig_.player.hit || Transitioning()) return;
    if (count_.noBallsYet > 0) {
        --count_.noBallsYet;
        return;
    }
    // If no ball is free the counter keeps growing, so the next column tries again.
    const bool due = Chance(rig_.difficulty.ballChance) || count_.noBallCombo >= kMostColumnsWithoutBall;
    const bool onStack = count_.noBrickCombo <= 0;
    const float y = onStack ? positionsY[size_t(count_.lastObstacleYindex)] + kBallAboveStack : kBallOnFloor;
    TOP_BallController* ball = due ? rig_.balls.Place({lastFloorBlock->object().X(), y}) : nullptr;
    if (ball) ball->Initialize(RandomOf(rig_.ballSprites));
    count_.noBallCombo = ball ? 0 : count_.noBallCombo + 1;
}

void TOP_Spawner::ManageSpawnMarble(int index) {
    if (Transitioning()) return;
    if (!Chance(rig_.difficulty.marbleChance) && count_.noMarbleCombo < kMostColumnsWithoutMarble) {
        ++count_.noMarbleCombo;
        return;
    }
    count_.noMarbleCombo = 0;
    // Counted from the top of the stack just chosen, or from the lowest row in a gap: index 1 and
    // a draw of 1 give -1.375 + 0.75 = -0.625.
    const float y = positionsY[size_t(index)] + kBlockSize.y * float(RandomInt(1, 4));
    kMarble.Place({NextColumnX(), y}, rig_.difficulty.scroll);
}

void TOP_Spawner::DoReset() {
    count_ = {};
    rig_.balls.DeactivateAll();
    rig_.blocks.DeactivateAll();
}

}  // namespace zomilo

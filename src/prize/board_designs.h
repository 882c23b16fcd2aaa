#pragma once

#include <vector>

#include "engine/runtime.h"

namespace zomilo {

// Positions in the board's frame.
struct BoardDesign {
    std::vector<Vec2> pins;
    // Where the hole can stand. A row is drawn first and then one of its places, so a short row's are more likely.
    std::vector<std::vector<Vec2>> holeRows;

    bool HasHole(Vec2 position) const;
    Vec2 RandomHole() const;
};

// 1 to kBoardDesignCount; any other number has the pins of the first and no place for the hole but the middle.
const BoardDesign& GetBoardDesign(int design);
// The design of a visit that follows a batch of minigames.
int NextBoardDesign(int design);
// The line to log about a stored hole that does not fit its design.
std::string DescribeBadHole(int design, Vec2 position);

}  // namespace zomilo

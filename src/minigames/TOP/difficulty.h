#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct TOP_Tuning {
    // Units a second at which the floor and all that is on it move to the right.
    float scroll;
    // For each new column of the floor.
    float ballChance;
    float marbleChance;
};

// clang-format off
inline constexpr LevelTable<TOP_Tuning> kTOP_Levels{
    //           scroll ball  marble
    .levels = {{{1.5f,  0.4f, 0.5f},
                {2.0f,  0.5f, 0.6f},
                {2.5f,  0.5f, 0.7f},
                {3.0f,  0.5f, 0.7f}}},
    .fallback = {2.5f,  0.6f, 0.7f},
    .complaint = "TOP difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using TOP_Difficulty = Difficulty<TOP_Tuning>;

}  // namespace zomilo

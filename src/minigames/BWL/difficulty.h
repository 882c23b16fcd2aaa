#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct BWL_Tuning {
    // Units a second at which the lane and all that is on it move up.
    float scroll;
    // Seconds between batches.
    float frequency;
    // Pins in a batch without a marble.
    int max;
    float marbleChance;
};

// clang-format off
inline constexpr LevelTable<BWL_Tuning> kBWL_Levels{
    //           scroll frequency max marble
    .levels = {{{5,     1.25f,    1,  0.4f},
                {6,     0.9f,     2,  0.4f},
                {7,     0.62f,    2,  0.4f},
                {8,     0.52f,    2,  0.4f}}},
    .fallback = {8,     0.45f,    2,  0.4f},
    .complaint = "BWL difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using BWL_Difficulty = Difficulty<BWL_Tuning>;

}  // namespace zomilo

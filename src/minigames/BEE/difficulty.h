#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct BEE_Tuning {
    // Units a second at which the field goes by.
    float speed;
    // For each cell.
    float plantChance;
    float marbleChance;
    // After more flowers in a row than this comes a plant.
    int flowerComboMax;
};

// clang-format off
inline constexpr LevelTable<BEE_Tuning> kBEE_Levels{
    //           speed  plant  marble  flowers
    .levels = {{{1.0f,  0.05f, 0.05f,  30},
                {1.5f,  0.1f,  0.075f, 14},
                {2.0f,  0.15f, 0.1f,   7},
                {2.5f,  0.2f,  0.125f, 7}}},
    .fallback = {2.0f,  0.15f, 0.1f,   7},
    .complaint = "BEE difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using BEE_Difficulty = Difficulty<BEE_Tuning>;

}  // namespace zomilo

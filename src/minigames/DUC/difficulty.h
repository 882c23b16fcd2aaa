#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct DUC_Tuning {
    // Units a second, to the left.
    float speed;
    // Seconds between batches; the sponges of a batch, and the chance that it has a marble.
    float frequency;
    int maxObjs;
    float marbleChance;
};

// clang-format off
inline constexpr LevelTable<DUC_Tuning> kDUC_Levels{
    //           speed  frequency  sponges  marble
    .levels = {{{3,     2.0f,      1,       1},
                {4,     1.0f,      2,       1},
                {5,     0.8f,      2,       1},
                {6,     0.7f,      2,       1}}},
    .fallback = {5,     0.8f,      2,       1},
    .complaint = "DUC difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using DUC_Difficulty = Difficulty<DUC_Tuning>;

}  // namespace zomilo

#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct GOT_Tuning {
    // Units a second at which everything falls.
    float speed;
    // Seconds between rocks.
    float rock_frequency;
    float marble_chance;
    // The scale of the goat's gravity.
    float gravity;
    // The rocks of a start: the height of the row of three, and the number of pairs above it.
    float initialRowHeight;
    int initialBatches;
};

// clang-format off
inline constexpr LevelTable<GOT_Tuning> kGOT_Levels{
    //                  rock       marble             initial:
    //           speed  frequency  chance  gravity    row    batches
    .levels = {{{2.5f,  0.5f,      0.2f,   4.0f,      -1.0f, 2},
                {3.0f,  0.5f,      0.3f,   4.0f,      0.0f,  1},
                {4.0f,  0.46f,     0.4f,   4.5f,      0.0f,  1},
                {5.0f,  0.36f,     0.46f,  5.0f,      0.0f,  1}}},
    .fallback = {4.0f,  0.46f,     0.4f,   4.5f,      -1.0f, 0},
    .complaint = "GOT difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using GOT_Difficulty = Difficulty<GOT_Tuning>;

}  // namespace zomilo

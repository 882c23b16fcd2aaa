#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Speeds are units a second; frequencies are seconds between batches.
struct WGN_Tuning {
    // Of the scenery.
    float speed;
    // Of rocks and marbles.
    float rockSpeed;
    float rockFrequency;
    float marbleFrequency;
    // The most rocks, and the most marbles, of a batch.
    int max;
};

// clang-format off
inline constexpr LevelTable<WGN_Tuning> kWGN_Levels{
    //                   rock:               marble
    //           speed   speed  frequency    frequency   max
    .levels = {{{4.0f,   4.0f,  1.5f,        2.4f,       1},
                {5.0f,   6.0f,  1.0f,        1.7f,       1},
                {6.0f,   7.0f,  0.6f,        0.9f,       2},
                {6.5f,   7.5f,  0.5f,        0.7f,       2}}},
    .fallback = {6.0f,   7.0f,  0.6f,        0.9f,       2},
    .complaint = "WGN difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using WGN_Difficulty = Difficulty<WGN_Tuning>;

}  // namespace zomilo

#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between batches; speeds are units a second, to the left.
struct PPR_Tuning {
    // The pace of the whole sky.
    float balloon_speed;
    float balloon_frequency;
    int balloon_max;
    float marble_frequency;
    float marble_speed;
};

// clang-format off
inline constexpr LevelTable<PPR_Tuning> kPPR_Levels{
    //           balloon:                 marble:
    //           speed  frequency  max    frequency  speed
    .levels = {{{3.0f,  2.0f,      1,     2.5f,      2.0f},
                {4.0f,  1.5f,      2,     1.75f,     3.0f},
                {6.0f,  1.0f,      2,     0.9f,      5.0f},
                {6.5f,  0.9f,      2,     0.8f,      5.5f}}},
    .fallback = {6.0f,  1.0f,      2,     0.9f,      5.0f},
    .complaint = "PPR difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using PPR_Difficulty = Difficulty<PPR_Tuning>;

}  // namespace zomilo

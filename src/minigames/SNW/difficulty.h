#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct SNW_Tuning {
    // Units a second at which the slope comes up.
    float scroll_speed;
    // Seconds between spawns, of which every second is a wave of rocks.
    float frequency;
};

// clang-format off
inline constexpr LevelTable<SNW_Tuning> kSNW_Levels{
    //           scroll  frequency
    .levels = {{{6.0f,   1.0f},
                {7.0f,   0.5f},
                {8.0f,   0.3f},
                {9.0f,   0.25f}}},
    .fallback = {9.0f,   0.3f},
    .complaint = "SNW difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SNW_Difficulty = Difficulty<SNW_Tuning>;

}  // namespace zomilo

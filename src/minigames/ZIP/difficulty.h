#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between batches; the speed is units a second, downwards.
struct ZIP_Tuning {
    float scroll_speed;
    float tree_frequency;
    int tree_max;
    float marble_frequency;
};

// clang-format off
inline constexpr LevelTable<ZIP_Tuning> kZIP_Levels{
    //           scroll  tree:             marble:
    //           speed   frequency  max    frequency
    .levels = {{{2.25f,  1.5f,      1,     2.0f},
                {2.75f,  1.5f,      2,     1.5f},
                {3.5f,   1.25f,     3,     0.9f},
                {4.0f,   0.9f,      3,     0.7f}}},
    .fallback = {3.0f,   1.25f,     3,     0.9f},
    .complaint = "ZIP difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using ZIP_Difficulty = Difficulty<ZIP_Tuning>;

}  // namespace zomilo

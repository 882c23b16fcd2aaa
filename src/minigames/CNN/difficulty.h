#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between two of a kind; speeds are units a second.
struct CNN_Tuning {
    // Of the three cannonballs of a volley, those that are really there.
    int cannonballMax;
    float speedUp;
    float speedDown;
    float wave_frequency;
    float bg_elements_speed;
    float mount_frequency;
};

// clang-format off
inline constexpr LevelTable<CNN_Tuning> kCNN_Levels{
    //           balls  up  down   waves  scroll  mounts
    .levels = {{{1,     4,  6,     0.05f, 1.0f,   1.5f},
                {2,     5,  8,     0.1f,  2.0f,   3.0f},
                {2,     8,  11,    0.1f,  2.0f,   3.0f},
                {2,     9,  14,    0.1f,  2.5f,   3.75f}}},
    .fallback = {2,     8,  11,    0.1f,  2.0f,   3.0f},
    .complaint = "CNN difficulty level defaulted.",
};
// clang-format on

using CNN_Difficulty = Difficulty<CNN_Tuning>;

}  // namespace zomilo

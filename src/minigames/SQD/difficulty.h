#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between batches; speeds are units a second, to the left.
struct SQD_Tuning {
    float urchin_frequency;
    float urchin_speed;
    float double_urchin_chance;
    float marble_frequency;
    float marble_speed;
    int marble_max;
    float scrollSpeed;
};

// clang-format off
inline constexpr LevelTable<SQD_Tuning> kSQD_Levels{
    //           urchin:                     marble:
    //           frequency  speed  double    frequency  speed  max    scroll
    .levels = {{{3.0f,      2.0f,  0.0f,     3.0f,      1.0f,  1,     1.5f},
                {2.1f,      2.5f,  0.4f,     2.25f,     2.0f,  1,     2.0f},
                {1.5f,      3.0f,  0.6f,     1.5f,      2.5f,  2,     2.5f},
                {1.0f,      3.5f,  0.75f,    1.2f,      3.0f,  2,     3.0f}}},
    .fallback = {1.5f,      3.0f,  0.6f,     1.5f,      2.5f,  2,     2.5f},
    .complaint = "SQD difficulty level defaulted.",
};
// clang-format on

using SQD_Difficulty = Difficulty<SQD_Tuning>;

}  // namespace zomilo

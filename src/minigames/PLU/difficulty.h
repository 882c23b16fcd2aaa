#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between batches; speeds are units a second, upwards.
struct PLU_Tuning {
    float rock_frequency;
    float rock_speed;
    int rock_max;
    float marble_frequency;
    float marble_speed;
    // Of each layer of the rushing air: the top speed, the seconds that a particle lives, and particles a second.
    float bg_speed_1;
    float bg_startLifetime_1;
    float bg_rateOverTime_1;
    float bg_speed_2;
    float bg_startLifetime_2;
    float bg_rateOverTime_2;
};

// clang-format off
inline constexpr LevelTable<PLU_Tuning> kPLU_Levels{
    //           rock:                   marble:             layer 1:              layer 2:
    //           frequency  speed  max   frequency  speed    speed  life   rate    speed  life   rate
    .levels = {{{1.5f,      8,     1,    2.0f,      6,       20,    1.0f,  50,     10.0f, 1.5f,  30},
                {1.3f,      9,     2,    1.75f,     7,       30,    0.75f, 75,     12.5f, 1.25f, 35},
                {0.8f,      11,    2,    1.0f,      8,       40,    0.5f,  100,    15.0f, 1.0f,  40},
                {0.7f,      12,    2,    0.8f,      10,      45,    0.45f, 100,    17.0f, 0.9f,  40}}},
    .fallback = {0.9f,      10,    2,    1.1f,      8,       40,    0.5f,  100,    15.0f, 1.0f,  40},
    .complaint = "PLU difficulty level defaulted.",
};
// clang-format on

using PLU_Difficulty = Difficulty<PLU_Tuning>;

}  // namespace zomilo

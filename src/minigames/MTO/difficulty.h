#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct MTO_Tuning {
    // Seconds between meteors, the force of a launch, and the bullets that one takes.
    float meteor_frequency;
    float meteor_speed;
    int meteor_life;
    // Of each layer of stars: the top speed, the seconds that a star lives, and stars a second.
    float bg_speed_1;
    float bg_startLifetime_1;
    float bg_rateOverTime_1;
    float bg_speed_2;
    float bg_startLifetime_2;
    float bg_rateOverTime_2;
};

// clang-format off
inline constexpr LevelTable<MTO_Tuning> kMTO_Levels{
    //           meteor:                   near stars:          far stars:
    //           frequency  speed  life    speed  life  rate    speed  life  rate
    .levels = {{{1.0f,      4000,  2,      3,     10,   3,      1.0f,  30,   2},
                {0.7f,      4000,  3,      4,     6,    6,      1.5f,  14,   4},
                {0.5f,      5000,  3,      5,     4,    7,      2.0f,  10,   5},
                {0.3f,      6000,  3,      6,     4,    7,      2.5f,  10,   4}}},
    .fallback = {0.5f,      5000,  3,      5,     4,    7,      2.0f,  10,   5},
    .complaint = "MTO difficulty defaulted.",
};
// clang-format on

using MTO_Difficulty = Difficulty<MTO_Tuning>;

}  // namespace zomilo

#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct RAT_Tuning {
    // Units a second at which platforms, marbles and the standing rat rise.
    float speed;
    // Seconds between pairs of platforms.
    float frequency;
};

inline constexpr LevelTable<RAT_Tuning> kRAT_Levels{
    .levels = {{
        {.speed = 2.5f, .frequency = 1.25f},
        {.speed = 3.5f, .frequency = 0.9f},
        {.speed = 5.0f, .frequency = 0.7f},
        {.speed = 6.0f, .frequency = 0.6f},
    }},
    .fallback = {.speed = 5.0f, .frequency = 0.7f},
    .complaint = "RAT difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};

using RAT_Difficulty = Difficulty<RAT_Tuning>;

}  // namespace zomilo

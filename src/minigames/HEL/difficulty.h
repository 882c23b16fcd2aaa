#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct HEL_Tuning {
    // Units a second, to the left.
    float speed;
    // Seconds between batches.
    float frequency;
    // They shape the odds of one, two or three balls in a batch.
    int ballsMin;
    int ballsMax;
};

inline constexpr LevelTable<HEL_Tuning> kHEL_Levels{
    .levels = {{
        {.speed = 2.0f, .frequency = 2.0f, .ballsMin = 1, .ballsMax = 1},
        {.speed = 2.5f, .frequency = 1.3f, .ballsMin = 1, .ballsMax = 2},
        {.speed = 3.0f, .frequency = 1.1f, .ballsMin = 1, .ballsMax = 3},
        {.speed = 3.5f, .frequency = 0.9f, .ballsMin = 2, .ballsMax = 3},
    }},
    .fallback = {.speed = 2.0f, .frequency = 1.0f, .ballsMin = 1, .ballsMax = 3},
    .complaint = "HEL difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};

using HEL_Difficulty = Difficulty<HEL_Tuning>;

}  // namespace zomilo

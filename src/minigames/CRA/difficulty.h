#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct CRA_Tuning {
    // Units a second at which algae rise. All else that rises has its pace from this.
    float speed;
    // Seconds between algae, and between corals.
    float frequency;
    float coralFrequency;
};

inline constexpr LevelTable<CRA_Tuning> kCRA_Levels{
    .levels = {{
        {.speed = 2, .frequency = 1.0f, .coralFrequency = 6},
        {.speed = 3, .frequency = 0.6f, .coralFrequency = 4},
        {.speed = 4, .frequency = 0.3f, .coralFrequency = 3},
        {.speed = 5, .frequency = 0.2f, .coralFrequency = 3},
    }},
    .fallback = {.speed = 4, .frequency = 0.3f, .coralFrequency = 3},
    .complaint = "CRA difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};

using CRA_Difficulty = Difficulty<CRA_Tuning>;

}  // namespace zomilo

#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct SWO_Tuning {
    // Units a second, and seconds between batches.
    float arrowSpeed;
    float arrowFrequency;
    // Units a second, of the nearest layer of scenery.
    float bgSpeed;
};

// clang-format off
inline constexpr LevelTable<SWO_Tuning> kSWO_Levels{
    //           speed  frequency  scenery
    .levels = {{{4.0f,  1.5f,      1.0f},
                {6.0f,  0.75f,     1.5f},
                {9.0f,  0.5f,      2.0f},
                {9.5f,  0.45f,     2.5f}}},
    .fallback = {9.0f,  0.5f,      2.0f},
    .complaint = "SWO difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SWO_Difficulty = Difficulty<SWO_Tuning>;

}  // namespace zomilo

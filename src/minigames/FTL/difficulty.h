#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct FTL_Tuning {
    // Units a second, to the left.
    float speed;
    // Seconds between columns of windows.
    float frequency;
};

inline constexpr LevelTable<FTL_Tuning> kFTL_Levels{
    .levels = {{{3, 2}, {4, 1}, {5, 0.55f}, {6, 0.43f}}},
    .fallback = {5, 0.5f},
    .complaint = "FTL difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};

using FTL_Difficulty = Difficulty<FTL_Tuning>;

}  // namespace zomilo

#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct FLA_Tuning {
    // Units a second at which the beach, and all that stands on it, drifts to the right.
    float scroll_speed;
    // Seconds between one shell or marble and the next.
    float frequency;
};

inline constexpr LevelTable<FLA_Tuning> kFLA_Levels{
    .levels = {{{3, 1}, {4, 0.8f}, {5, 0.6f}, {5.5f, 0.55f}}},
    .fallback = {5, 0.6f},
    .complaint = "FLA difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};

using FLA_Difficulty = Difficulty<FLA_Tuning>;

}  // namespace zomilo

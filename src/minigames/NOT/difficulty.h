#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct NOT_Tuning {
    // Units a second, which the ball keeps coming back to.
    float ballSpeed;
};

inline constexpr LevelTable<NOT_Tuning> kNOT_Levels{
    .levels = {{{5}, {6}, {7}, {8}}},
    .fallback = {7},
    .complaint = "NOT difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};

using NOT_Difficulty = Difficulty<NOT_Tuning>;

}  // namespace zomilo

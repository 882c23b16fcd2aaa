#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct SKI_Tuning {
    // Of the current: units a second, to the left.
    float speed;
    // A factor on the speeds of boats and marbles.
    float boatSpeedModifier;
    // Seconds between batches.
    float frequency;
};

// clang-format off
inline constexpr LevelTable<SKI_Tuning> kSKI_Levels{
    //           speed  boats  frequency
    .levels = {{{1.0f,  0.75f, 1.0f},
                {2.0f,  0.9f,  0.7f},
                {3.0f,  1.0f,  0.5f},
                {3.5f,  1.0f,  0.4f}}},
    .fallback = {3.0f,  1.0f,  0.35f},
    .complaint = "SKI difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SKI_Difficulty = Difficulty<SKI_Tuning>;

}  // namespace zomilo

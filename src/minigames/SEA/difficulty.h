#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

struct SEA_Tuning {
    // Units a second. All that rises or sinks takes its pace from this.
    float speed;
    // Seconds between pairs of bubbles, and between marbles.
    float bubbleFrequency;
    float marbleFrequency;
    // The seahorse's gravity scale.
    float gravity;

    // No two things rise quite alike.
    float DrawRisingSpeed() const { return Random(0.75f * speed, 1.25f * speed); }
};

// clang-format off
inline constexpr LevelTable<SEA_Tuning> kSEA_Levels{
    //           speed  bubbles  marbles  gravity
    .levels = {{{1.5f,  1.0f,    1.75f,   0.75f},
                {2.5f,  0.75f,   1.0f,    0.75f},
                {3.5f,  0.75f,   0.75f,   0.8f},
                {4.5f,  0.575f,  0.6f,    0.85f}}},
    .fallback = {3.5f,  0.75f,   0.75f,   0.8f},
    .complaint = "SEA difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using SEA_Difficulty = Difficulty<SEA_Tuning>;

}  // namespace zomilo

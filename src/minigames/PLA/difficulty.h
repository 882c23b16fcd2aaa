#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Frequencies are seconds between two of a kind.
struct PLA_Tuning {
    // Units a second; the stars and the marbles go by it.
    float bgSpeed;
    // What a missile's speed factor gains in a second.
    float missileSpeed;
    float missileFrequency;
    // That a missile is a chaser.
    float missile2Chance;
    float marbleFrequency;
    float laserFrequency;
};

// clang-format off
inline constexpr LevelTable<PLA_Tuning> kPLA_Levels{
    //                  missile:
    //           bg     speed  frequency  chaser  marble  laser
    .levels = {{{2.0f,  5.0f,  3.0f,      0.0f,   1.8f,   5},
                {2.5f,  7.0f,  1.0f,      0.1f,   1.3f,   4},
                {3.0f,  8.0f,  0.6f,      0.2f,   1.0f,   3},
                {4.0f,  9.5f,  0.5f,      0.4f,   0.5f,   2}}},
    .fallback = {3.0f,  8.0f,  0.6f,      0.2f,   1.2f,   3},
    .complaint = "PLA difficulty level defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using PLA_Difficulty = Difficulty<PLA_Tuning>;

}  // namespace zomilo

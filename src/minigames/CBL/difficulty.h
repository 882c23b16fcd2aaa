#pragma once

#include "minigames/common/pattern.h"

namespace zomilo {

// Speeds are units a second, down the field.
struct CBL_Tuning {
    float scrollSpeed;
    // Seconds between turns.
    float objectFrequency;
    float marbleSpeed;
    int maxPennants;
};

// clang-format off
inline constexpr LevelTable<CBL_Tuning> kCBL_Levels{
    //           scroll  frequency  marbles  pennants
    .levels = {{{4,      1.0f,      9,       1},
                {5,      0.9f,      10,      2},
                {7,      0.7f,      11,      3},
                {8,      0.6f,      12,      3}}},
    .fallback = {7,      0.65f,     11,      3},
    .complaint = "CBL difficulty defaulted.",
    .firstPush = FirstPush::onFirstFrame,
};
// clang-format on

using CBL_Difficulty = Difficulty<CBL_Tuning>;

}  // namespace zomilo
